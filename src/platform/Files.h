#pragma once
// Files as the program uses them: data files found by bare name in the program's folder, text
// read line by line and written whole or not at all.
#include <QByteArray>
#include <QString>
#include <QStringList>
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

// Writes text (UTF-8) in place of the file, whole or not at all: on failure the old file stays as
// it was and error, when given, says why.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

// The bytes of a file as they are; nullopt when it cannot be opened.
std::optional<QByteArray> ReadFile(const QString& path);
// Writes bytes in place of the file, whole or not at all, like WriteTextFile.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

bool Exists(const QString& path);
// True when the file is gone afterwards (also when it was never there).
bool Delete(const QString& path);
// Copies over any existing destination, whole or not at all.
bool Copy(const QString& from, const QString& to, QString* error = nullptr);

} // namespace platform::files
