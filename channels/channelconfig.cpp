#include "channels/channelconfig.h"

#include "dynamics/blockreply.h"
#include "eq/graphiceq.h"
#include "eq/peqwidget.h"
#include "widgets/configchildren.h"
#include "widgets/levelmapping.h"

#include <QStringList>

ConfigWriter::ConfigWriter(QDomDocument &doc, QDomElement &parent, const QString &tag)
    : element(doc.createElement(tag))
    , doc(&doc)
{
    parent.appendChild(element);
}

ConfigWriter ConfigWriter::child(const QString &tag)
{
    return ConfigWriter(*doc, element, tag);
}

ConfigWriter &ConfigWriter::text(const QString &tag, const QString &value)
{
    QDomElement e = doc->createElement(tag);
    e.appendChild(doc->createTextNode(value));
    element.appendChild(e);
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
    return QString::number(value, 'g', 6);
}

void readConfigChildren(const QDomElement &parent, const ConfigEntries &entries)
{
    QStringList tags;
    tags.reserve(int(entries.size()));
    for (const ConfigEntry &e : entries)
        tags.append(QLatin1String(e.tag));
    for (const ConfigChildren::Keyed &child : ConfigChildren::lastPerTag(parent, tags)) {
        const ConfigRead &read = entries[std::size_t(child.key)].read;
        if (read)
            read(child.element);
    }
}

ConfigRead readInto(int *field)
{
    return [field](const QDomElement &e) { *field = replyInt(e.text()); };
}

ConfigRead readInto(bool *field)
{
    return [field](const QDomElement &e) { *field = replyInt(e.text()) != 0; };
}

ConfigRead readInto(double *field)
{
    return [field](const QDomElement &e) { replyReal(e.text(), field); };
}

ConfigRead readSwitchInto(int *field)
{
    return [field](const QDomElement &e) { *field = replyInt(e.text()) != 0 ? 1 : 0; };
}

ConfigRead readLevelInto(double *field)
{
    return [field](const QDomElement &e) { readLevelText(e.text(), field); };
}

ConfigRead readChoiceInto(int *field, bool (*known)(int))
{
    return [field, known](const QDomElement &e) {
        const int code = replyInt(e.text());
        if (known(code))
            *field = code;
    };
}

QVector<ConfigChildren::Keyed> configChannels(const QDomElement &section, int first, int last)
{
    return ConfigChildren::lastPerKey(
        section, QStringLiteral("channel"),
        [](const QDomElement &e) { return replyInt(e.attribute(QStringLiteral("no"))); },
        [first, last](int no) { return no >= first && no <= last; });
}

namespace {

// The band elements of "bands", whatever their tag, one per band number below count.
QVector<ConfigChildren::Keyed> bandElements(const QDomElement &bands, int count)
{
    return ConfigChildren::lastPerKey(
        bands, QString(),
        [](const QDomElement &e) { return replyInt(e.attribute(QStringLiteral("no"))); },
        [count](int no) { return no >= 0 && no < count; });
}

void readPeqBand(const QDomElement &element, PeqBandParams &band)
{
    using Field = ReplyField<PeqBandParams>;
    readReplyFields(element, band,
                    {Field::real("frq", &PeqBandParams::frq), Field::real("wd", &PeqBandParams::wd),
                     Field::real(nullptr, &PeqBandParams::gain, 1.0, ReplyPresence::Always)});
    const QString opt = QStringLiteral("opt");
    if (element.hasAttribute(opt))
        band.opt = replyInt(element.attribute(opt)) != 0 ? 1 : 0;
    const QString type = QStringLiteral("type");
    if (element.hasAttribute(type)) {
        const int code = replyInt(element.attribute(type));
        if (PeqWidget::knownType(code))
            band.type = code;
    }
}

} // namespace

void writePeqConfig(ConfigWriter &channel, const PeqParams &peq)
{
    ConfigWriter block = channel.child(QStringLiteral("parameticEQ"));
    block.integer(QStringLiteral("chan"), peq.chan).integer(QStringLiteral("opt"), peq.opt);
    ConfigWriter bands = block.child(QStringLiteral("bands"));
    for (int i = 0; i < PeqWidget::kBands; ++i) {
        const PeqBandParams &b = peq.bands[i];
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
                       {{"opt", readSwitchInto(&peq.opt)},
                        {"bands", [&peq](const QDomElement &bands) {
                             for (const auto &band : bandElements(bands, PeqWidget::kBands))
                                 readPeqBand(band.element, peq.bands[band.key]);
                         }}});
    editor.clampToControls(peq);
}

void readGeqConfig(const QDomElement &element, GeqParams &geq, const GraphicEQ &editor)
{
    readConfigChildren(element,
                       {{"bypass", readInto(&geq.bypass)},
                        {"bands", [&geq](const QDomElement &bands) {
                             for (const auto &band : bandElements(bands, GraphicEQ::kBands))
                                 geq.gain[band.key] = replyInt(band.element.text());
                         }}});
    editor.clampToControls(geq);
}
