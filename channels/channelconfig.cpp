/*
 * Writes and reads the parts of the configuration file that both channel pages share. ConfigWriter
 * appends elements and their value children into a QDomDocument. readConfigChildren hands each
 * child element to the table entry that names its tag, and the readInto family wraps a field
 * pointer into such an entry. The parametric equaliser is written with each band as attributes and
 * its gain as the text. Both equalisers are read back through band elements filtered by number,
 * then held to their editor's controls.
 */
#include "channels/channelconfig.h"

#include "dynamics/blockreply.h"
#include "eq/graphiceq.h"
#include "eq/peqwidget.h"
#include "widgets/configchildren.h"
#include "widgets/levelmapping.h"
#include "widgets/numbertext.h"

#include <QStringList>

ConfigWriter::ConfigWriter(QDomDocument &doc, QDomElement &parent, const QString &tag)
    : element(doc.createElement(tag))
    , doc(&doc)
{
    // The element is a shared handle, so values added through this writer later still land in the
    // document tree.
    parent.appendChild(element);
}

ConfigWriter ConfigWriter::child(const QString &tag)
{
    // Nests a new element under this one; each call adds a fresh element, even when the tag
    // repeats.
    return ConfigWriter(*doc, element, tag);
}

ConfigWriter &ConfigWriter::text(const QString &tag, const QString &value)
{
    QDomElement e = doc->createElement(tag);
    e.appendChild(doc->createTextNode(value));
    element.appendChild(e);
    // Returns the writer itself so that several values chain on one line.
    return *this;
}

ConfigWriter &ConfigWriter::integer(const QString &tag, int value)
{
    return text(tag, QString::number(value));
}

ConfigWriter &ConfigWriter::flag(const QString &tag, bool value)
{
    return text(tag, value ? QStringLiteral("1") : QStringLiteral("0"));
}

ConfigWriter &ConfigWriter::real(const QString &tag, double value)
{
    return text(tag, configReal(value));
}

QString configReal(double value)
{
    // Six significant digits: 1250 gives "1250", 0.7 gives "0.7" and 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

void readConfigChildren(const QDomElement &parent, const ConfigEntries &entries)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        for (const ConfigEntry &e : entries) {
            // Only the first entry with a matching tag acts. An entry without a function still
            // ends the search, so that child is skipped rather than handed to a later entry of the
            // same tag.
            if (tag == QLatin1String(e.tag)) {
                if (e.read)
                    e.read(child);
                break;
            }
        }
    }
}

ConfigRead readInto(int *field)
{
    return [field](const QDomElement &e) { readWhole(e.text(), field); };
}

ConfigRead readInto(bool *field)
{
    return [field](const QDomElement &e) { readSwitch(e.text(), field); };
}

ConfigRead readInto(double *field)
{
    return [field](const QDomElement &e) { readReal(e.text(), field); };
}

ConfigRead readLevelInto(double *field)
{
    return [field](const QDomElement &e) { readLevelText(e.text(), field); };
}

QVector<ConfigChildren::Keyed> configChannels(const QDomElement &section, int first, int last)
{
    return ConfigChildren::keyedChildren(
        section, QStringLiteral("channel"), ConfigChildren::keyOf,
        [first, last](int no) { return no >= first && no <= last; });
}

namespace {

// The band elements of "bands", whatever their tag, of the band numbers below count.
QVector<ConfigChildren::Keyed> bandElements(const QDomElement &bands, int count)
{
    // An empty tag accepts a child of any tag. The filter keeps each key inside 0..count-1, so
    // band.key can index the record's band array directly.
    return ConfigChildren::keyedChildren(bands, QString(), ConfigChildren::keyOf,
                                         [count](int no) { return no >= 0 && no < count; });
}

} // namespace

void writePeqConfig(ConfigWriter &channel, const PeqParams &peq)
{
    ConfigWriter block = channel.child(QStringLiteral("parameticEQ"));
    block.integer(QStringLiteral("chan"), peq.chan).integer(QStringLiteral("opt"), peq.opt);
    ConfigWriter bands = block.child(QStringLiteral("bands"));
    for (int i = 0; i < PeqWidget::kBands; ++i) {
        const PeqBandParams &b = peq.bands[i];
        // Each band becomes one element: its number, switch, type, frequency and width as
        // attributes, and its gain as the text.
        QDomElement band = bands.child(QStringLiteral("band")).element;
        band.setAttribute(QStringLiteral("no"), i);
        band.setAttribute(QStringLiteral("opt"), b.opt);
        band.setAttribute(QStringLiteral("type"), b.type);
        band.setAttribute(QStringLiteral("frq"), configReal(b.frq));
        band.setAttribute(QStringLiteral("wd"), configReal(b.wd));
        band.appendChild(band.ownerDocument().createTextNode(configReal(b.gain)));
    }
}

void readPeqConfig(const QDomElement &element, PeqParams &peq, const PeqWidget &editor)
{
    readConfigChildren(element,
                       {{"opt", readInto(&peq.opt)},
                        {"bands", [&peq](const QDomElement &bands) {
                             // The file holds the band's values unscaled.
                             for (const auto &band : bandElements(bands, PeqWidget::kBands))
                                 PeqWidget::readBandFields(band.element, peq.bands[band.key], 1.0,
                                                           1.0);
                         }}});
    // Held once all children are read, so the last value the file gives for a field is the one
    // clamped.
    editor.clampToControls(peq);
}

void readGeqConfig(const QDomElement &element, GeqParams &geq, const GraphicEQ &editor)
{
    readConfigChildren(element,
                       {{"bypass", readInto(&geq.bypass)},
                        {"bands", [&geq](const QDomElement &bands) {
                             // Whole-dB gains; the filter keeps band.key within 0..9.
                             for (const auto &band : bandElements(bands, GraphicEQ::kBands))
                                 readWhole(band.element.text(), &geq.gain[band.key]);
                         }}});
    editor.clampToControls(geq);
}
