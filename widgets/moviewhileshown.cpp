/*
 * Runs a movie only while a widget is visible, through an event filter parented to the movie that
 * starts it on show and stops it on hide.
 */
#include "widgets/moviewhileshown.h"

#include <QEvent>
#include <QMovie>
#include <QWidget>

namespace {

class MovieShowWatcher : public QObject
{
public:
    MovieShowWatcher(QMovie *movie, QWidget *widget)
        : QObject(movie)
        , m_movie(movie)
        , m_widget(widget)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget) {
            if (event->type() == QEvent::Show)
                m_movie->start();
            else if (event->type() == QEvent::Hide)
                m_movie->stop();
        }
        // Passes every event on to the widget.
        return false;
    }

private:
    QMovie *m_movie;
    QWidget *m_widget;
};

} // namespace

void playMovieWhileShown(QMovie *movie, QWidget *widget)
{
    new MovieShowWatcher(movie, widget);
    // A widget that is already visible sends no show event to start the movie.
    if (widget->isVisible())
        movie->start();
}
