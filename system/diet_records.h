// The diet records of the workspace: whole texts stored and loaded by name,
// the one way a program reaches them (the names are the caller's to check;
// a name that could reach outside the store is never read nor written).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tov2 {

// What became of storing a record.
struct DietRecordStored {
  std::string failure;  // why it was not stored, in capitals; empty when it was
  bool stored() const { return failure.empty(); }
};

class DietRecords {
 public:
  virtual ~DietRecords() = default;
  virtual bool exists(const std::string& name) const = 0;
  // The names of every record of the store, sorted.
  virtual std::vector<std::string> names() const = 0;
  // The whole record, or nothing when there is none of that name or it
  // cannot be read.
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // Why a record of that name is there but cannot be read, in capitals
  // ("PERMISSION DENIED", "NOT A REGULAR FILE"); empty when there is none of
  // that name or it can be read.
  virtual std::string readFailure(const std::string& name) const = 0;
  // Stores the record whole, replacing one of the same name in one step; an
  // old record stays as it was when it cannot be.
  virtual DietRecordStored write(const std::string& name, const std::string& text) = 0;
};

// Diet records as files of a folder of the workspace (<workspace>/diets),
// made when the first is stored.
// Only a regular file is read: a link or a pipe in its place is not.
// Temporaries that stopped writes left are cleared before the first write.
class HostFolder : public DietRecords {
 public:
  // `folder` the host folder; `shownAs` its name as placeOf tells it.
  explicit HostFolder(std::string folder, std::string shownAs = "")
      : folder_(std::move(folder)), shownAs_(std::move(shownAs)) {}
  bool exists(const std::string& name) const override;
  std::vector<std::string> names() const override;
  std::optional<std::string> read(const std::string& name) const override;
  std::string readFailure(const std::string& name) const override;
  DietRecordStored write(const std::string& name, const std::string& text) override;
  std::string placeOf(const std::string& name) const { return shownAs_ + "/" + name; }

 private:
  std::string folder_;
  std::string shownAs_;
  bool cleared_ = false;
};

}  // namespace tov2
