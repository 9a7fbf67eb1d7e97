#pragma once

#include <QStringList>

namespace platform::dhtml::qt {

// The URL schemes the design view reads pages and their files through: drive
// letters ("c" for C:\...), "tessary" for native paths, and the view's names
// for pages read from the web ("tessary-http", "tessary-https").
QStringList drive_schemes();
inline constexpr const char* k_native_scheme = "tessary";
inline constexpr const char* k_web_schemes[] = { "tessary-http", "tessary-https" };

// Readies Qt WebEngine for the design view, once, before any of its classes
// is made: the browser's switches (no GPU; nothing fetched in the background),
// its sandbox off where the program runs as root (the browser refuses to start
// there otherwise), and the view's URL schemes. A program that makes web views
// of its own calls it before the first.
void prepare_web_engine();

}  // namespace platform::dhtml::qt
