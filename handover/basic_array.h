// Arrays of the shared block, "dimensioned" by the program that owns them:
// empty until dimension() is called, subscripts from 0 to the given maximum.
// A subscript out of range throws std::out_of_range (a program fault).
#pragma once

#include <stdexcept>
#include <vector>

namespace tov2 {

template <class T>
class Array1 {
 public:
  void dimension(int maxIndex) { v_.assign(static_cast<size_t>(maxIndex + 1), T{}); }
  bool dimensioned() const { return !v_.empty(); }
  int maxIndex() const { return static_cast<int>(v_.size()) - 1; }
  T& operator()(int i) { return v_.at(static_cast<size_t>(check(i))); }
  const T& operator()(int i) const { return v_.at(static_cast<size_t>(check(i))); }
  void release() { v_.clear(); }
  bool operator==(const Array1&) const = default;

 private:
  int check(int i) const {
    if (i < 0 || i > maxIndex()) throw std::out_of_range("subscript out of range");
    return i;
  }
  std::vector<T> v_;
};

template <class T>
class Array2 {
 public:
  void dimension(int maxRow, int maxCol) {
    rows_ = maxRow + 1;
    cols_ = maxCol + 1;
    v_.assign(static_cast<size_t>(rows_ * cols_), T{});
  }
  bool dimensioned() const { return !v_.empty(); }
  int maxRow() const { return rows_ - 1; }
  int maxCol() const { return cols_ - 1; }
  T& operator()(int r, int c) { return v_[index(r, c)]; }
  const T& operator()(int r, int c) const { return v_[index(r, c)]; }
  void release() {
    v_.clear();
    rows_ = cols_ = 0;
  }
  bool operator==(const Array2&) const = default;

 private:
  size_t index(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_)
      throw std::out_of_range("subscript out of range");
    return static_cast<size_t>(r * cols_ + c);
  }
  std::vector<T> v_;
  int rows_ = 0;
  int cols_ = 0;
};

}  // namespace tov2
