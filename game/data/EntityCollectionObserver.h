#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/EntityRowConverter.h"
#include "game/data/ICacheAccessObservable.h"
#include "game/data/SlotsById.h"
#include "game/util/ZorvDebug.h"

// Holds the cached rows of a multi-row player table. Touching the live list marks it, so a
// save can be skipped when nothing could have changed; deleted records are kept aside and
// still written, and new ids continue after every id seen or handed out. It also remembers,
// by id, the records the table is known to hold (read at the start or written since), so a
// save writes only the records that differ from them.
template <typename T>
class EntityCollectionObserver : public ICacheAccessObservable {
 public:
  using Predicate = std::function<bool(const T&)>;

  int32_t CurrentMaxIndex() const { return currentMaxIndex_; }
  void SetCurrentMaxIndex(int32_t index) { currentMaxIndex_ = index; }

  // The live list itself.
  std::vector<T>& Value() {
    accessedAfterSave_ = true;
    return reusableCache_;
  }
  // The live records followed by the deleted ones.
  std::vector<T> AllCache() const {
    std::vector<T> all = reusableCache_;
    all.insert(all.end(), deletedCache_.begin(), deletedCache_.end());
    return all;
  }
  const std::vector<T>& DeletedCache() const { return deletedCache_; }

  int32_t CreateIndex() const { return currentMaxIndex_ + 1; }
  void SetCache(const std::vector<T>& list) { reusableCache_ = list; }
  void SetCache(std::vector<T>&& list) { reusableCache_ = std::move(list); }

  void Add(T item) {
    accessedAfterSave_ = true;
    reusableCache_.push_back(std::move(item));
    ++currentMaxIndex_;
  }
  T& operator[](size_t index) {
    accessedAfterSave_ = true;
    return reusableCache_.at(index);
  }
  size_t Count() const { return reusableCache_.size(); }
  bool IsReadOnly() const { return false; }

  void Insert(size_t index, T item) {
    accessedAfterSave_ = true;
    reusableCache_.insert(reusableCache_.begin() + static_cast<std::ptrdiff_t>(std::min(index, Count())),
                          std::move(item));
  }
  void RemoveAt(size_t index) {
    accessedAfterSave_ = true;
    if (index < Count()) reusableCache_.erase(reusableCache_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  size_t RemoveAll(const Predicate& condition) {
    accessedAfterSave_ = true;
    return std::erase_if(reusableCache_, condition);
  }
  void Clear() {
    accessedAfterSave_ = true;
    reusableCache_.clear();
  }

  typename std::vector<T>::iterator begin() {
    accessedAfterSave_ = true;
    return reusableCache_.begin();
  }
  typename std::vector<T>::iterator end() {
    accessedAfterSave_ = true;
    return reusableCache_.end();
  }

  // The first live record that satisfies `condition` and is not marked deleted, or null.
  T* GetElement(const Predicate& condition) {
    accessedAfterSave_ = true;
    for (auto& item : reusableCache_) {
      if (!item.LogicallyDeleted() && condition(item)) return &item;
    }
    return nullptr;
  }
  void Replace(const Predicate& condition, T newElement) {
    T* found = GetElement(condition);
    if (found == nullptr) {
      ZorvDebug::LogError(std::string("No such element in ") + T::EntityName);
      return;
    }
    *found = std::move(newElement);
  }
  void Delete(const Predicate& condition) {
    accessedAfterSave_ = true;
    for (auto& item : reusableCache_) {
      if (condition(item)) item.SetLogicallyDeleted(true);
    }
    UpdateUsableCache();
  }
  // Marks the first live record deleted; with none left it does nothing.
  void DeleteFirstElement() {
    accessedAfterSave_ = true;
    for (auto& item : reusableCache_) {
      if (!item.LogicallyDeleted()) {
        item.SetLogicallyDeleted(true);
        break;
      }
    }
    UpdateUsableCache();
  }
  // Moves the records marked deleted from the live list to the deleted ones.
  void UpdateUsableCache() {
    for (const auto& item : reusableCache_) {
      if (item.LogicallyDeleted()) deletedCache_.push_back(item);
    }
    std::erase_if(reusableCache_, [](const T& item) { return item.LogicallyDeleted(); });
  }

  // The records, live then deleted, whose row in the table differs from them or is not known
  // to be there.
  std::vector<T> ChangedSinceSave() const {
    std::vector<T> changed;
    size_t position = 0;
    const auto collect = [&](const std::vector<T>& records) {
      for (const T& record : records) {
        const T* saved = SavedRecord(position++, record.Index());
        if (!saved || !EntityRowConverter::SameFields(*saved, record)) changed.push_back(record);
      }
    };
    collect(reusableCache_);
    collect(deletedCache_);
    return changed;
  }
  // These records are in the table now, as they are.
  void NoteSaved(const std::vector<T>& records) {
    for (const T& record : records) {
      const auto [at, added] = savedAt_.TryEmplace(record.Index(), saved_.size());
      if (added) {
        saved_.push_back(record);
      } else {
        saved_[at] = record;
      }
    }
  }
  // The table holds exactly these records.
  void NoteTableHolds(const std::vector<T>& records) {
    saved_.clear();
    savedAt_.Clear();
    saved_.reserve(records.size());
    savedAt_.Reserve(records.size());
    NoteSaved(records);
  }
  // Nothing is known to be in the table any more: the next save writes every record.
  void ForgetSaved() {
    saved_.clear();
    savedAt_.Clear();
    accessedAfterSave_ = true;
  }

  bool AccessedAfterSave() const override { return accessedAfterSave_; }
  void SetAccessedAfterSave(bool accessed) override { accessedAfterSave_ = accessed; }
  void ResetAccess() override { accessedAfterSave_ = false; }

 private:
  int32_t currentMaxIndex_ = 0;
  std::vector<T> reusableCache_;
  std::vector<T> deletedCache_;
  // What the table is known to hold, mostly in the order of the records (live, then deleted),
  // so a save finds each one where it looks first; by id otherwise.
  std::vector<T> saved_;
  SlotsById savedAt_;

  const T* SavedRecord(size_t position, int32_t id) const {
    if (position < saved_.size() && saved_[position].Index() == id) return &saved_[position];
    const auto found = savedAt_.Find(id);
    return found ? &saved_[*found] : nullptr;
  }
  bool accessedAfterSave_ = false;
};
