// What the shared library shows its users. Everything else is hidden (the library is built
// with hidden visibility), so only what carries DUOFLIP_EXPORT is part of its binary face.
#pragma once

#if defined(DUOFLIP_STATIC)
#define DUOFLIP_EXPORT
#elif defined(_WIN32)
#if defined(DUOFLIP_BUILDING)
#define DUOFLIP_EXPORT __declspec(dllexport)
#else
#define DUOFLIP_EXPORT __declspec(dllimport)
#endif
#else
#define DUOFLIP_EXPORT __attribute__((visibility("default")))
#endif
