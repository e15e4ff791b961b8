#ifndef RESPONSEPRESETS_H
#define RESPONSEPRESETS_H

#include "graphs/grapharea.h"

// The plots the editors place: each sets only its scale, drag range, lock and first bands.

class HPFilterGraph : public GraphArea
{
    Q_OBJECT
public:
    explicit HPFilterGraph(QWidget *parent = nullptr);
};

class LPFilterGraph : public GraphArea
{
    Q_OBJECT
public:
    explicit LPFilterGraph(QWidget *parent = nullptr);
};

class HPLPFilterGraph : public GraphArea
{
    Q_OBJECT
public:
    explicit HPLPFilterGraph(QWidget *parent = nullptr);
};

class GraphicEQArea : public GraphArea
{
    Q_OBJECT
public:
    explicit GraphicEQArea(QWidget *parent = nullptr);
};

class ParametricEQ : public GraphArea
{
    Q_OBJECT
public:
    explicit ParametricEQ(QWidget *parent = nullptr);
};

class FeedbackSup : public GraphArea
{
    Q_OBJECT
public:
    explicit FeedbackSup(QWidget *parent = nullptr);
};

#endif
