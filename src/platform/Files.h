#pragma once
// Files as the program uses them: data files found by bare name in the program's folder, text
// read line by line and written whole or not at all.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform::files {

// The program's folder: the executable's, unless a test pointed it elsewhere (empty: back to the
// executable's).
QString AppFolder();
void SetAppFolder(const QString& folder);
// The path of a file given by bare name in the program's folder.
QString AppFile(const QString& name);

// The lines of a text file; LF, CRLF and a lone CR each end a line. Text that is not valid UTF-8
// is read as Latin-1, so no byte is lost. Nullopt when the file cannot be opened.
std::optional<QStringList> ReadTextLines(const QString& path);

// Writes text (UTF-8) in place of the file, whole or not at all, and in place when it returns: on
// failure the old file stays as it was and error, when given, says why.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

// The bytes of a file as they are; nullopt when it cannot be opened.
std::optional<QByteArray> ReadFile(const QString& path);

// Told on the main thread when a write that had returned true could not be finished; the old
// file is then as it was, and `why` says what went wrong.
using WriteFailed = std::function<void(const QString& why)>;

// Writes bytes in place of the file, whole or not at all, and returns once they are in a new file
// beside it (false, with the reason in error, when that cannot be made). Syncing the new file to
// disk and putting it in the old one's place finish on a worker thread, in the order of the
// writes; a write of the same file still waiting its turn is dropped for the newer one. Every
// function here sees the bytes at once.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
               WriteFailed failed = {});
// The same with the whole write on the worker thread, for files whose failure can wait to be told
// (or needs no telling): the call costs next to nothing.
void WriteFileSoon(const QString& path, const QByteArray& bytes, WriteFailed failed = {});
// Waits until the writes started (of every file, or of one) are in place, and tells their
// failures. The program finishes its writes before it quits.
void FinishWrites();
void FinishWrites(const QString& path);
// Tests hold the writes, so that what a test sees never depends on timing: FinishWrites then
// does them.
void HoldWrites(bool on);

bool Exists(const QString& path);
bool IsFile(const QString& path);
// True when the file is gone afterwards (also when it was never there).
bool Delete(const QString& path);
// Copies over any existing destination, whole or not at all.
bool Copy(const QString& from, const QString& to, QString* error = nullptr);

} // namespace platform::files
