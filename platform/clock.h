#pragma once

#include <chrono>

namespace vocato::platform {

struct DateTime {
  int year = 1988;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The date and time the programs see. Setting the date moves this clock for
// the rest of the run; the computer's own clock is never changed.
class Clock {
 public:
  virtual ~Clock() = default;
  DateTime now() const;
  // Makes today `year`-`month`-`day` from now on; the time of day runs on.
  void set_date(int year, int month, int day);

 protected:
  virtual DateTime source_now() const = 0;

 private:
  std::chrono::days offset_{0};
};

// The computer's local time.
class SystemClock : public Clock {
 protected:
  DateTime source_now() const override;
};

// A clock that stands still, so that runs repeat exactly.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime at) : at_(at) {}

 protected:
  DateTime source_now() const override { return at_; }

 private:
  DateTime at_;
};

}  // namespace vocato::platform
