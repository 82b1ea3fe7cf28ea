/*
 * Enumerates the folder contents that a power loss could leave at each point of a recorded run of
 * file calls. ForEachCrashState replays the calls one by one into a Folder and has it list its
 * possible disks before the first call and after each one. Folder tracks names and contents apart:
 * name changes wait in order until a folder flush or a durable rename, and writes wait per file
 * until that file is flushed. A state keeps a leading part of each waiting list, never a later
 * item without the earlier ones.
 */
#include "tests/faults/crash_states.h"

#include <algorithm>

namespace faults {
namespace {

struct Inode {
  std::string flushed;
  std::vector<std::string> unflushed;  // writes since the last flush
};

struct EntryChange {
  std::u16string name;
  int inode;  // -1: the entry is removed
};

class Folder {
 public:
  explicit Folder(const Disk& before) {
    for (const auto& [name, bytes] : before) {
      // Both maps share one inode whose bytes count as flushed, so a file present at the start has
      // its full content without any flush call.
      onDisk_[name] = current_[name] = New(bytes);
    }
  }

  void Apply(const RecordedCall& c) {
    switch (c.call) {
      case Call::kCreate:
        opened_[c.path] = New("");
        Change(c.path, opened_[c.path]);
        break;
      case Call::kWrite:
        inodes_[Opened(c.path)].unflushed.push_back(c.data);
        break;
      case Call::kFlush: {
        Inode& i = inodes_[Opened(c.path)];
        for (const std::string& w : i.unflushed) i.flushed += w;
        i.unflushed.clear();
        break;
      }
      case Call::kRename: {
        // Looked up before the removal takes the name away. Unless the rename is durable, its two
        // pending changes allow a state in which the file has neither name.
        const int inode = current_.at(c.path);
        Change(c.path, -1);
        Change(c.path2, inode);
        if (c.durable) FlushEntries();
        break;
      }
      case Call::kRemove:
        Change(c.path, -1);
        break;
      case Call::kFlushFolder:
        FlushEntries();
        break;
      default:  // reads, examinations, opens, closes: nothing changes
        break;
    }
  }

  // Each disk the folder could show after a power loss now.
  void ForEachState(const std::function<void(bool durableOnly, const Disk&)>& visit) const {
    // From an empty folder, creating a file and writing "x" then "y" gives four states: no file,
    // then the file holding "", "x" or "xy". Only the first is durableOnly.
    for (size_t kept = 0; kept <= pending_.size(); ++kept) {
      std::map<std::u16string, int> entries = onDisk_;
      for (size_t k = 0; k < kept; ++k) Set(entries, pending_[k]);
      std::vector<int> inodes;
      for (const auto& [name, inode] : entries) inodes.push_back(inode);
      ForEachContent(entries, inodes, 0, {}, kept == 0, visit);
    }
  }

 private:
  int New(const std::string& bytes) {
    inodes_.push_back({bytes, {}});
    return static_cast<int>(inodes_.size()) - 1;
  }

  // The file a handle opened by name stands for, renamed or not since.
  int Opened(const std::u16string& name) const {
    // The creation name stays the key after a rename, so later writes and flushes still reach the
    // same inode.
    const auto it = opened_.find(name);
    return it != opened_.end() ? it->second : current_.at(name);
  }

  static void Set(std::map<std::u16string, int>& entries, const EntryChange& change) {
    if (change.inode < 0) {
      entries.erase(change.name);
    } else {
      entries[change.name] = change.inode;
    }
  }

  void Change(const std::u16string& name, int inode) {
    pending_.push_back({name, inode});
    Set(current_, pending_.back());
  }

  void FlushEntries() {
    // Only names become durable here; a file with unflushed writes can still appear empty or cut
    // short.
    for (const EntryChange& change : pending_) Set(onDisk_, change);
    pending_.clear();
  }

  // Every choice of how many unflushed writes of each inode survived.
  void ForEachContent(const std::map<std::u16string, int>& entries,
                      const std::vector<int>& inodes, size_t at,
                      std::map<int, std::string> chosen, bool durableOnly,
                      const std::function<void(bool, const Disk&)>& visit) const {
    if (at == inodes.size()) {
      Disk disk;
      for (const auto& [name, inode] : entries) disk[name] = chosen.at(inode);
      visit(durableOnly, disk);
      return;
    }
    const int inode = inodes[at];
    if (chosen.count(inode)) {
      ForEachContent(entries, inodes, at + 1, chosen, durableOnly, visit);
      return;
    }
    const Inode& i = inodes_[inode];
    std::string content = i.flushed;
    for (size_t kept = 0;; ++kept) {
      chosen[inode] = content;
      ForEachContent(entries, inodes, at + 1, chosen, durableOnly && kept == 0, visit);
      // Tested after the visit, so the state with every write kept is included: two unflushed
      // writes give three contents.
      if (kept == i.unflushed.size()) break;
      content += i.unflushed[kept];
    }
  }

  std::vector<Inode> inodes_;
  std::map<std::u16string, int> onDisk_;   // the entries on the disk
  std::map<std::u16string, int> current_;  // as the running program sees them
  std::vector<EntryChange> pending_;       // made since, in order
  std::map<std::u16string, int> opened_;   // created files by the name they were made under
};

}  // namespace

void ForEachCrashState(const Disk& before, const std::vector<RecordedCall>& calls,
                       const std::function<void(const CrashState&)>& visit) {
  Folder folder(before);
  for (size_t made = 0;; ++made) {
    folder.ForEachState([&](bool durableOnly, const Disk& disk) {
      visit({made, durableOnly, disk});
    });
    if (made == calls.size()) break;
    folder.Apply(calls[made]);
  }
}

}  // namespace faults
