/*
 * Turns an instant into the date and time of a named zone. Agora takes UTC milliseconds from the
 * given clock or from the machine and lets Qt's zone rules convert them; Tique picks its source
 * the same way.
 */
#include "platform/relogio_fuso.h"

#include <QDateTime>
#include <QTimeZone>

#include <chrono>

namespace qv {

struct RelogioFuso::Fuso {
  QTimeZone zona;
};

namespace {

QTimeZone ZonaOuDeslocamento(const std::string& zona, int minutosSemBase) {
  QTimeZone z(QByteArray::fromStdString(zona));
  // The fallback is a fixed offset without daylight-saving changes, given to Qt in seconds: -180
  // minutes becomes -10800.
  return z.isValid() ? z : QTimeZone(minutosSemBase * 60);
}

}  // namespace

// The clock behind `utc` is not owned, so it must outlive this object.
RelogioFuso::RelogioFuso(std::string zona, int minutosSemBase, const Relogio* utc)
    : fuso_(std::make_shared<Fuso>(Fuso{ZonaOuDeslocamento(zona, minutosSemBase)})), utc_(utc) {}

DataHora RelogioFuso::Agora() const {
  int64_t ms = 0;
  if (utc_) {
    const DataHora u = utc_->Agora();
    ms = SegundosDesdeEpoca(u) * 1000 + u.milissegundo;
  } else {
    using namespace std::chrono;
    ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, fuso_->zona);
  const QDate d = t.date();
  const QTime h = t.time();
  return DataHora{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec()};
}

uint64_t RelogioFuso::Tique() const {
  if (utc_) return utc_->Tique();
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace qv
