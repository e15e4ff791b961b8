#pragma once

class QMovie;
class QWidget;

// Runs the movie only while the widget is shown: its show event starts it, its hide event
// stops it, so an animation in a hidden box costs no timer wake-ups. The watcher is a child
// of the movie.
void playMovieWhileShown(QMovie *movie, QWidget *widget);
