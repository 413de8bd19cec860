#include "app/win/night_run_stop.h"

#include "platform/win/shared_names.h"

namespace dovevar::win {
namespace {

std::wstring eventName(const std::u16string& folder) { return sharedName(L"Dovevar.stop", folder); }

}  // namespace

// Set once, the event wakes one wait and is reset by it.
NightRunStop::NightRunStop(const std::u16string& folder)
    : event_(createSharedEvent(eventName(folder))) {}

NightRunStop::~NightRunStop() {
  if (event_ != nullptr) CloseHandle(event_);
}

bool askNightRunToStop(const std::u16string& folder) {
  const HANDLE event = openSharedEvent(eventName(folder), EVENT_MODIFY_STATE);
  if (event == nullptr) return false;
  const bool told = SetEvent(event) != FALSE;
  CloseHandle(event);
  return told;
}

}  // namespace dovevar::win
