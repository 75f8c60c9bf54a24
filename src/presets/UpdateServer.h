#pragma once
// Where the preset downloads come from. The user names the update server in "updateserver.txt" in
// the program's folder: its first line is the host, with ":port" after it when the server does not
// listen on port 80 ("http://" before it and a path after it are ignored). Without that file the
// program's own server is asked.
#include <QString>
#include <QUrl>

namespace presets {

constexpr auto UpdateServerFile = "updateserver.txt";
constexpr auto DefaultUpdateHost = "updates.tolvo-quillmark.example";
// The whole transfer of one download.
constexpr int DownloadTimeoutMs = 5000;

// "http://" + the update server + path ("/gear/system.bay"); nothing else of it comes from the
// user. A setting that names no usable host gives an empty URL, and `error`, when given, says what
// was read.
QUrl UpdateUrl(const QString& path, QString* error = nullptr);

} // namespace presets
