/*
 * Checks that playMovieWhileShown ties a QMovie's running state to a widget's visibility. The
 * movie is stopped while the widget is hidden, runs once it is shown, and stops again on hide or
 * close. This holds whether the widget is shown before or after the binding is made.
 */
#include "widgets/moviewhileshown.h"

#include <QMovie>
#include <QTest>
#include <QWidget>

// An animation bound to a box runs exactly while the box is shown.
class TestMovieWhileShown : public QObject
{
    Q_OBJECT

private slots:
    void followsShowAndHide()
    {
        QWidget box;
        // Parented to the box, so the box frees it; isValid fails if the resource cannot be read.
        auto *movie = new QMovie(QStringLiteral(":/images/search/dot.gif"), QByteArray(), &box);
        QVERIFY(movie->isValid());
        playMovieWhileShown(movie, &box);
        QCOMPARE(movie->state(), QMovie::NotRunning);
        box.show();
        QCOMPARE(movie->state(), QMovie::Running);
        box.hide();
        QCOMPARE(movie->state(), QMovie::NotRunning);
        box.show();
        QCOMPARE(movie->state(), QMovie::Running);
    }

    void alreadyShownStartsAtOnce()
    {
        QWidget box;
        box.show();
        QMovie movie(QStringLiteral(":/images/update/update.gif"));
        playMovieWhileShown(&movie, &box);
        QCOMPARE(movie.state(), QMovie::Running);
        // close() hides the window, so it must stop the movie just as hide() does.
        box.close();
        QCOMPARE(movie.state(), QMovie::NotRunning);
    }
};

QTEST_MAIN(TestMovieWhileShown)
#include "tst_moviewhileshown.moc"
