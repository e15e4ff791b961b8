#pragma once

#include <QDialog>

class QLabel;
class QMovie;

// The "Searching for device" splash box shown during a unit search.
class SearchInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SearchInfoDialog(QWidget *parent = nullptr);
    ~SearchInfoDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QMovie *movie = nullptr;
};
