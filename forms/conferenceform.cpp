/*
 * Implements the builders shared by the conferencing page forms. makeChannelButtons places sixteen
 * checkable buttons on a two-column grid, and makeLocalInputColumn surrounds them with a panel, a
 * caption and an AUTOMIXER button. The rule builders return style-sheet text instead of setting
 * it. A page joins that text into one sheet on its root, and each rule, keyed by object name,
 * reaches only the buttons it names.
 */
#include "forms/conferenceform.h"

#include "forms/blockeditorform.h"
#include "widgets/channelnames.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSpinBox>
#include <QWidget>

QPushButton *makeCheckableButton(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setCheckable(true);
    return button;
}

QVector<QPushButton *> makeChannelButtons(QWidget *parent, const QString &pattern,
                                          const ChannelGrid &grid)
{
    QVector<QPushButton *> buttons;
    // k counts from 1, matching the object names and the grid formula; defaultInputName takes the
    // zero-based index k - 1.
    for (int k = 1; k <= 16; ++k) {
        // For example, with kWideChannelGrid, k = 5 is odd, so x = 10 and y = 40 + 40 * (4 / 2) =
        // 120. k = 6 lands beside it at x = 120, y = 120.
        const QRect place(grid.x[(k - 1) % 2], grid.top + grid.step * ((k - 1) / 2),
                          grid.size.width(), grid.size.height());
        QPushButton *button = makeCheckableButton(parent, pattern.arg(k), place);
        button->setText(defaultInputName(k - 1));
        buttons.append(button);
    }
    return buttons;
}

// The eight rows fall at y = 40 to 320, so the last row ends at 352, just above the AUTOMIXER
// button at 360.
const ChannelGrid kWideChannelGrid = {{10, 120}, 40, 40, QSize(90, 32)};

LocalInputColumn makeLocalInputColumn(QWidget *parent)
{
    LocalInputColumn column;
    column.frame = editorFrame(parent, "frame_4", QRect(0, 0, 220, 400));
    column.caption = makeCaption(column.frame, QStringLiteral("label_11"), QRect(10, 10, 151, 20),
                                 "color: #ededed;\nfont-size: 16px;");
    column.inputs = makeChannelButtons(column.frame, QStringLiteral("input%1Btn"), kWideChannelGrid);
    // Placed in the left column below the last row of channel buttons, the same size as they are.
    column.automixer = makeCheckableButton(column.frame, QStringLiteral("input96Btn"),
                                           QRect(10, 360, 90, 32));
    return column;
}

QLabel *makeCaption(QWidget *parent, const QString &name, const QRect &geometry,
                    const char *sheet)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setStyleSheet(QString::fromLatin1(sheet));
    return label;
}

// Read-only, with no buttons, focus or keyboard tracking, so the user can't type or step the
// value; only code calling setValue changes it, clamped to 6..18.
QSpinBox *makeAnsLevelBox(QWidget *parent, const QRect &geometry)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("ansSpinBox"));
    box->setGeometry(geometry);
    QFont font = blockEditorFont();
    // The point size is changed on a copy, leaving the shared block-editor font untouched.
    font.setPointSize(9);
    box->setFont(font);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("border-image: url(:/images/aec/value-bg.png);\n"
                                      "color: #ffffff;"));
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setKeyboardTracking(false);
    box->setMinimum(6);
    box->setMaximum(18);
    return box;
}

QPushButton *makeLevelArrow(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QStringList objectNames(const QVector<QPushButton *> &buttons)
{
    QStringList names;
    for (const QPushButton *button : buttons)
        names << button->objectName();
    return names;
}

// For example, names {"a", "b"} with ":checked" give
// "QPushButton#a:checked,\nQPushButton#b:checked". An empty list gives an empty string.
QString buttonSelectors(const QStringList &names, const char *pseudo)
{
    QStringList selectors;
    for (const QString &name : names)
        selectors << QStringLiteral("QPushButton#%1%2").arg(name, QLatin1String(pseudo));
    return selectors.join(QStringLiteral(",\n"));
}

QString channelButtonRules(const QStringList &names, int fontPx)
{
    // Each arg fills the lowest remaining placeholder, so arg(fontPx) fills %1 and the next arg
    // fills the image file name %2.
    const QString face = QStringLiteral("\n{\n\tcolor: #ededed;\n\tfont-size: %1px;\n\t"
                                        "border-image: url(:/images/ducker/%2);\n}\n\n");
    // The rules come in the order normal, checked, disabled. A button that is both checked and
    // disabled matches two selectors of equal weight, and the later one, the grey face, wins.
    return buttonSelectors(names) + face.arg(fontPx).arg(QLatin1String("black-btn.png"))
           + buttonSelectors(names, ":checked") + face.arg(fontPx).arg(QLatin1String("checked.png"))
           + buttonSelectors(names, ":disabled")
           + face.arg(fontPx).arg(QLatin1String("gray-button.png"));
}

QString activeButtonRules(const QStringList &names)
{
    // The checked rule switches to dark text so that it stays readable on the ACTIVE-ON picture.
    return buttonSelectors(names)
           + QStringLiteral("\n{\n\tfont-size: 18px;\n\tcolor: #ededed;\n\t"
                            "border-image: url(:/images/aec/ACTIVE-OFF.png);\n}\n\n")
           + buttonSelectors(names, ":checked")
           + QStringLiteral("\n{\n\tfont-size: 18px;\n\tcolor: #101010;\n\t"
                            "border-image: url(:/images/aec/ACTIVE-ON.png);\n}\n\n");
}

// The selectors are fixed names, so they style the arrows only if the page passes exactly
// "upPushButton" and "downPushButton" to makeLevelArrow.
QString levelArrowRules()
{
    return QStringLiteral(
        "QPushButton#upPushButton\n{\n\tborder-image: url(:/images/aec/up.png);\n}\n"
        "QPushButton#upPushButton:pressed\n{\n\tborder-image: "
        "url(:/images/aec/up-onclick.png);\n}\n"
        "QPushButton#downPushButton\n{\n\tborder-image: url(:/images/aec/down.png);\n}\n"
        "QPushButton#downPushButton:pressed\n{\n\tborder-image: "
        "url(:/images/aec/down-onclick.png);\n}\n\n");
}
