/*
 * Keeps the unit's one ducker as this widget's own state: four whole-number values, bypass, and
 * the check states of the trigger buttons. The pairs and the ACTIVE switch edit those members
 * directly, and each trigger click sends the full HDkr command built from them. Replies and file
 * elements write the same members, clear the trigger selection before checking what they name,
 * then reload the controls; both update the overview's ACTIVE button, and a file read also sends.
 * writeDuckerConfig saves the state as child elements that readDuckerConfigCopies reads back.
 */
#include "dynamics/duckerwidget.h"

#include "dynamics/blockreply.h"
#include "widgets/configchildren.h"
#include "forms/duckerwidgetform.h"
#include "overview/dspmoudle.h"

#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// The four values, as the command, the reply and the file name them.
struct ValueField
{
    const char *name;
    int DuckerWidget::*member;
};

// One table drives both writing and reading the file's value elements, so a value listed here is
// saved and loaded alike.
const ValueField kValueFields[] = {
    {"atktm", &DuckerWidget::atktm},
    {"rlstm", &DuckerWidget::rlstm},
    {"thrd", &DuckerWidget::thrd},
    {"lvl", &DuckerWidget::lvl},
};

} // namespace

DuckerWidget::DuckerWidget(QWidget *parent)
    : EditorFrame(parent)
    , ui(new Ui_DuckerWidget)
{
    ui->setupUi(this);
    mapTriggerButtons();
    // Whole numbers on both sides of each pair; the command carries them as they are.
    addPair(ui->atktmSpinBox, ui->atktmSlider, 1, [this] { return &atktm; });
    addPair(ui->rlstmSpinBox, ui->rlstmSlider, 1, [this] { return &rlstm; });
    addPair(ui->thrdSpinBox, ui->thrdSlider, 1, [this] { return &thrd; });
    addPair(ui->lvlSpinBox, ui->lvlSlider, 1, [this] { return &lvl; });
    addActiveSwitch(
        ui->activeBtn,
        [this](bool *on) {
            *on = !bypass;
            return true;
        },
        [this](bool on) {
            bypass = !on;
            return true;
        },
        0, kGuardThreshold);
    // Fills the controls from the default members without sending a command.
    loadDuckerParams(false);
}

DuckerWidget::~DuckerWidget()
{
    delete ui;
}

void DuckerWidget::mapTriggerButtons()
{
    for (int key = 0; key < Ui_DuckerWidget::kTriggerButtons; ++key) {
        QPushButton *button = ui->inputBtn[size_t(key)];
        // The Mic inputs stay selectable by a reply or a file, but not by the operator.
        if (key < Ui_DuckerWidget::kMicInputs)
            button->hide();
        // Key k maps to its button; the command and the file name that key as the input's no.
        triggerButtons.insert(key, button);
        // The command is built from all sixteen states, the clicked one already toggled.
        connect(button, &QPushButton::clicked, this, [this] { sendOwnCommand(0); });
    }
}

void DuckerWidget::loadDuckerParams(bool send)
{
    loadControls(send);
}

QString DuckerWidget::buildDuckerCommand() const
{
    QString text = QStringLiteral("<HDkr no=\"%1\" bypass=\"%2\" atktm=\"%3\" rlstm=\"%4\" "
                                  "thrd=\"%5\" lvl=\"%6\">")
                       .arg(kModule)
                       .arg(bypass ? 1 : 0)
                       .arg(atktm)
                       .arg(rlstm)
                       .arg(thrd)
                       .arg(lvl);
    // QMap iterates in key order, so with inputs 2 and 5 checked the text ends <In no="2"></In><In
    // no="5"></In></HDkr>.
    for (auto it = triggerButtons.cbegin(); it != triggerButtons.cend(); ++it)
        if (it.value()->isChecked())
            text += QStringLiteral("<In no=\"%1\"></In>").arg(it.key());
    text += QLatin1String("</HDkr>\n");
    return text;
}

QString DuckerWidget::ownCommand(int) const
{
    return buildDuckerCommand();
}

void DuckerWidget::clearTriggerSources()
{
    for (QPushButton *button : qAsConst(triggerButtons))
        button->setChecked(false);
}

void DuckerWidget::checkTrigger(const QDomElement &in)
{
    // value() yields nullptr for a key not in the map, so a number outside 0..15 is ignored.
    QPushButton *button = triggerButtons.value(ConfigChildren::keyOf(in), nullptr);
    if (button)
        button->setChecked(true);
}

void DuckerWidget::tellOverview()
{
    if (overview)
        overview->setDuckerActiveBtn(!bypass);
}

void DuckerWidget::setDuckerActive(bool on)
{
    bypass = !on;
    loadDuckerParams(false);
    sendOwnCommand(0);
}

void DuckerWidget::activeSwitched(int, bool on)
{
    // Keeps the overview's ACTIVE button in step with this editor's switch.
    if (overview)
        overview->setDuckerActiveBtn(on);
}

void DuckerWidget::applyDuckerReply(int, QDomElement reply)
{
    // Other blocks' reports are ignored, leaving the state and the controls untouched.
    if (reply.tagName() != QLatin1String("HDkr"))
        return;
    using Field = ReplyField<DuckerWidget>;
    // Every field is read only where present: an attribute the reply omits keeps its current
    // value.
    readReplyFields(reply, *this,
                    {Field::flag("bypass", &DuckerWidget::bypass),
                     Field::integer("atktm", &DuckerWidget::atktm),
                     Field::integer("rlstm", &DuckerWidget::rlstm),
                     Field::integer("thrd", &DuckerWidget::thrd),
                     Field::integer("lvl", &DuckerWidget::lvl)});
    // A reply names the whole selection: inputs it leaves out are no longer triggers.
    clearTriggerSources();
    for (QDomElement in = reply.firstChildElement(QStringLiteral("In")); !in.isNull();
         in = in.nextSiblingElement(QStringLiteral("In")))
        checkTrigger(in);
    // The reload shows the reply without sending it back to the unit.
    loadDuckerParams(false);
    tellOverview();
}

void DuckerWidget::writeDuckerConfig(QDomDocument &doc, QDomElement &duck)
{
    auto addValue = [&](const char *name, const QString &text) {
        QDomElement e = doc.createElement(QLatin1String(name));
        e.appendChild(doc.createTextNode(text));
        duck.appendChild(e);
    };
    // The result under the given element is bypass, then atktm, rlstm, thrd and lvl in table
    // order, each as a text element.
    addValue("bypass", bypass ? QStringLiteral("1") : QStringLiteral("0"));
    for (const ValueField &f : kValueFields)
        addValue(f.name, QString::number(this->*f.member));
    // Ins is appended even when no trigger is checked.
    QDomElement ins = doc.createElement(QStringLiteral("Ins"));
    for (auto it = triggerButtons.cbegin(); it != triggerButtons.cend(); ++it) {
        if (!it.value()->isChecked())
            continue;
        QDomElement in = doc.createElement(QStringLiteral("In"));
        in.setAttribute(QStringLiteral("no"), QString::number(it.key()));
        ins.appendChild(in);
    }
    duck.appendChild(ins);
}

void DuckerWidget::readDuckerConfig(QDomElement duck)
{
    // A single element goes through the same path as several copies.
    readDuckerConfigCopies({duck});
}

void DuckerWidget::readDuckerConfigCopies(const QVector<QDomElement> &copies)
{
    const bool read = ConfigChildren::applyCopies(copies, QStringLiteral("DUCK"),
                                                  [this](const QDomElement &duck) {
        // Each element names its own trigger sources; its values change what it names.
        clearTriggerSources();
        for (QDomElement child = duck.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == QLatin1String("bypass")) {
                readSwitch(child.text(), &bypass);
            } else if (tag == QLatin1String("Ins")) {
                // Whatever their tag, the children of "Ins" name trigger inputs.
                for (QDomElement in = child.firstChildElement(); !in.isNull();
                     in = in.nextSiblingElement())
                    checkTrigger(in);
            } else {
                // A tag matching no table entry is skipped.
                for (const ValueField &f : kValueFields)
                    if (tag == QLatin1String(f.name))
                        readWhole(child.text(), &(this->*f.member));
            }
        }
    });
    // When applyCopies reports nothing read, the controls, the unit and the overview are left as
    // they were.
    if (!read)
        return;
    loadDuckerParams(false);
    // Sent after the reload, once per call however many copies were read, so the unit gets the
    // state the controls show.
    sendOwnCommand(0);
    tellOverview();
}

void DuckerWidget::retranslateForm()
{
    ui->retranslateUi(this);
}
