#pragma once

// Parameter records of the input and output channels and of their blocks. Plain values in the
// unit's natural units (dB, Hz, ms, ratio, Q); the wire and file scaling is done by whoever
// builds or parses a command. Every record starts with the channel number that owns it.

struct ExpanderParams
{
    int chan = 0;
    int opt = 0;
    int atktm = 1;
    int rlstm = 1;
    double thrd = -60.0;
    double rate = 1.0;
    double wd = 0.0;
};

struct CompressorParams
{
    int chan = 0;
    int opt = 0;
    int atktm = 1;
    int rlstm = 1;
    double thrd = -60.0;
    double rate = 1.0;
    double gain = 0.0;
    double wd = 0.0;
};

struct AgcParams
{
    int chan = 0;
    int opt = 0;
    int type = 0;
    double thrd = 0.0;
    double lvl = -20.0;
    double rate = 1.0;
    double gain = 0.0;
};

struct GeqParams
{
    int chan = 0;
    bool bypass = true;
    int gain[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct PeqBandParams
{
    int opt = 0;
    int type = 5; // peaking
    double frq = 1000.0;
    double gain = 0.0;
    double wd = 0.7;
};

struct PeqParams
{
    int chan = 0;
    int opt = 0;
    PeqBandParams bands[8];

    PeqParams()
    {
        static const double defaultFrq[8] = {32, 80, 200, 500, 1250, 3150, 8000, 12000};
        for (int i = 0; i < 8; ++i)
            bands[i].frq = defaultFrq[i];
    }
};

struct PassFilterParams
{
    int chan = 0;
    double frequency = 0.0;
    bool bypass = true;
};

struct CrossoverSectionParams
{
    int chan = 0;
    int opt = 0;
    int type = 0; // Butterworth
    int rate = 3;
    double frequency = 0.0;
};

struct CrossoverParams
{
    CrossoverSectionParams lp; // HLpf, "lpFilter"
    CrossoverSectionParams hp; // HHpf, "hpFilter"

    CrossoverParams()
    {
        lp.frequency = 2000.0;
        hp.frequency = 200.0;
    }
};

struct DelayParams
{
    int chan = 0;
    bool bypass = true;
    int delayTime = 0;
};

struct LimiterParams
{
    int chan = 0;
    int opt = 0;
    int rlstm = 1;
    double thrd = -20.0;
};

struct InputChannel
{
    int chan = 0;
    bool mute = false;
    bool phantom = false;
    int gain = 0;
    double level = 0.0;
    int aec = 0;
    int ans = 0;
    bool invert = false;
    int genType = 0;
    bool genOn = false;
    double genFreq = 0.0;
    double genLevel = 0.0;
    ExpanderParams expander;
    GeqParams geq;
    PeqParams peq;
    PassFilterParams lpf;
    PassFilterParams hpf;
    CompressorParams compressor;
    AgcParams agc;

    InputChannel()
    {
        lpf.frequency = 16000.0;
        hpf.frequency = 80.0;
    }
};

struct OutputChannel
{
    int chan = 0;
    bool mute = false;
    bool phantom = false;
    int gain = 0;
    bool invert = false;
    double level = 0.0;
    int aec = 0;
    int ans = 0;
    CrossoverParams crossover;
    GeqParams geq;
    PeqParams peq;
    DelayParams delay;
    LimiterParams limiter;
};
