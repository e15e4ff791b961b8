/*
 * Builds the unit-search splash box in code: a splash window at 90 % opacity with a background
 * image, a label playing an animated dot and a centred label with the translated search text, set
 * again on every language change.
 */
#include "searchinfodialog.h"

#include "widgets/moviewhileshown.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMovie>

SearchInfoDialog::SearchInfoDialog(QWidget *parent)
    : QDialog(parent)
{
    // The style sheet below selects the dialog by this object name.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchInfoDialog"));
    resize(288, 176);
    setWindowFlags(Qt::SplashScreen);
    setWindowOpacity(0.9);
    // The #SearchInfoDialog selector matches only the dialog itself, so the border image does not
    // reach the two labels.
    setStyleSheet(QStringLiteral(
        "QDialog#SearchInfoDialog{border-image: url(:/images/search/background.png);}"));

    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(94, 127, 100, 20);
    label->setFont(font);

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(44, 152, 200, 20);
    label_2->setFont(font);
    label_2->setStyleSheet(QStringLiteral("font-size: 16px;\ncolor: #000000;"));
    label_2->setAlignment(Qt::AlignCenter);

    retranslateUi();

    movie = new QMovie(QStringLiteral(":/images/search/dot.gif"), QByteArray(), this);
    label->setMovie(movie);
    // playMovieWhileShown is handed the movie and this dialog.
    playMovieWhileShown(movie, this);
}

SearchInfoDialog::~SearchInfoDialog() = default;

void SearchInfoDialog::retranslateUi()
{
    setWindowTitle(tr("Dialog"));
    label_2->setText(tr("Searching for device"));
}

void SearchInfoDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
