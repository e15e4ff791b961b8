#ifndef FILTERRESPONSE_EXPORT_H
#define FILTERRESPONSE_EXPORT_H

/* The response functions are part of the program's boundary: other software loads them
   by their plain C names, so they stay visible even in a build that hides symbols. */
#if defined(_WIN32)
#define FILTERRESPONSE_API __declspec(dllexport)
#else
#define FILTERRESPONSE_API __attribute__((visibility("default")))
#endif

#endif
