#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// One style sheet on a form's root in place of the same sheet set on each of many widgets.
// Qt parses every widget's own sheet by itself and restyles the widget's children with it, so
// 128 buttons with one look cost 128 parses; here that look is one rule whose selector lists the
// buttons by object name, and the form's whole sheet is parsed once.
//
// A shared look is written once, with "%1" where each selector takes the object-name selector:
//
//     const char kMuteRules[] =
//         "QPushButton%1{border-image: url(:/images/MUTE-IO.png);}"
//         "QPushButton%1:checked{border-image: url(:/images/MUTE-on.png);}";
//
//     FormSheet sheet;
//     sheet.addRules("QDialog#HGroupManager{border-image: url(:/images/command/bg.png);}");
//     for (...) {
//         QPushButton *mute = ...;          // named first
//         sheet.add(kMuteRules, mute);      // instead of mute->setStyleSheet(...)
//     }
//     sheet.apply(dialog);                  // once, at the end of setupUi, before it is shown
//
// which gives "QPushButton#muteINABtn, QPushButton#muteINBBtn{...}QPushButton#muteINABtn:checked,
// QPushButton#muteINBBtn:checked{...}". Selectors without "%1" are kept as they are.
//
// The look stays the same only where the rules say exactly what the per-widget sheets did. Mind
// that a widget's own sheet outranks every sheet of its ancestors, and that its rules also reach
// its descendants: a per-widget "QFrame{...}" styles the frame's QFrame and QLabel children too
// (and a sheet without braces, "color: red;", every descendant), while "QFrame#name{...}" styles
// that one frame. Compare a screenshot before and after.
class FormSheet
{
public:
    // Gives the widget named objectName the look of rules (see above).
    void add(const char *rules, const QString &objectName);
    void add(const char *rules, const QWidget *widget);
    void add(const QString &rules, const QString &objectName);
    // Rules written out as they stand, in their place among the shared ones.
    void addRules(const QString &rules);

    // The whole sheet: the rules in the order first added, each with all its names.
    QString text() const;
    // Sets text() as the root's style sheet, replacing any it had.
    void apply(QWidget *root) const;

private:
    struct Entry
    {
        QString rules;
        QStringList names; // empty: rules written out as they stand
    };
    QVector<Entry> m_entries;
    QHash<QString, int> m_shared; // rules text -> index in m_entries
};
