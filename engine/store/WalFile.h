#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// Reads an SQLite write-ahead log the way SQLite does when it opens the
// database, to tell a log that was merely cut short (a crash while a commit
// was being written; SQLite drops that tail, as it should) from one that is
// damaged: a frame of the log's current run whose checksum fails although
// SQLite wrote it whole, or a header that does not check. SQLite would drop
// everything from such a frame on without a word, commits included.
class WalFile {
public:
    // True when the log at path is damaged; *problem then says how. A
    // missing or empty log is sound.
    static bool IsDamaged(const std::filesystem::path& path, std::string* problem);
};

}  // namespace Engine
