// A reference to a COM object, released when it goes.
#pragma once

#include <windows.h>

namespace dovevar::win {

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  // Where a call that makes the object puts it; any object held before is released.
  Interface** put() {
    reset();
    return &object_;
  }
  void reset() {
    if (object_ != nullptr) object_->Release();
    object_ = nullptr;
  }

 private:
  Interface* object_ = nullptr;
};

}  // namespace dovevar::win
