#pragma once

#include <memory>

#include "platform/core/string.h"

/// The common base of the data, text and animation classes. Every object has a text form,
/// which several classes replace, and its class can be tested at run time: a failed test
/// (a `std::dynamic_pointer_cast` to another class) gives the null object.
class TObject {
 public:
  virtual ~TObject() = default;
  virtual String ToString() const { return "Object"; }
};

/// Tests an object's class: the object itself as a `T`, or the null object.
template <typename T, typename U>
std::shared_ptr<T> As(const std::shared_ptr<U>& object) {
  return std::dynamic_pointer_cast<T>(object);
}
