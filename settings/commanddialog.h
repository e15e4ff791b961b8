#pragma once

#include <QDialog>

// The reference of the unit's plain-text control commands; composes them, never sends.
class CommandDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CommandDialog(QWidget *parent = nullptr);
    ~CommandDialog() override;
};
