#pragma once
// "Now" comes from a clock the code is given, so code that stamps, times out
// or waits can be tested with a clock the test sets and advances.
//
//   relogio.Agora()        local date and time
//   relogio.Tique()        monotonic milliseconds (the old tick count)
//
// The program registers one RelogioSistema (LigaPlatform); each object that
// reads the time receives it when built, or as an argument of the routine.
// Tests hand a RelogioFixo instead.
#include <cstdint>
#include <string>

namespace qv {

struct DataHora {
  int ano = 0, mes = 0, dia = 0;              // mes 1-12, dia 1-31
  int hora = 0, minuto = 0, segundo = 0;      // 0-23, 0-59, 0-59
  int milissegundo = 0;                       // 0-999
};

bool operator==(const DataHora&, const DataHora&);

class Relogio {
 public:
  virtual ~Relogio() = default;
  // Local time.
  virtual DataHora Agora() const = 0;
  // Seconds since local midnight, with the milliseconds as fraction
  // (what the old Timer function gave).
  double SegundosDesdeMeiaNoite() const;
  // Milliseconds from a fixed, arbitrary origin; never goes back.
  virtual uint64_t Tique() const = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DiasDesdeEpoca(int64_t ano, int mes, int dia);
void DataDosDias(int64_t dias, int& ano, int& mes, int& dia);

// Seconds since 01/01/1970 00:00 of a local date and time, the
// milliseconds left out (the stamps the settings keep).
int64_t SegundosDesdeEpoca(const DataHora& d);

// The machine's clock: local time and the steady clock's milliseconds.
class RelogioSistema : public Relogio {
 public:
  static constexpr const char* kNomeServico = "relógio";
  DataHora Agora() const override;
  uint64_t Tique() const override;
};

// A clock that only moves when told to.
class RelogioFixo : public Relogio {
 public:
  // Starts at 02/01/2023 10:00:00.000 (a Monday) with tick 1000000, unless
  // given another start.
  RelogioFixo();
  explicit RelogioFixo(const DataHora& inicio, uint64_t tique = 1000000);

  DataHora Agora() const override { return agora_; }
  uint64_t Tique() const override { return tique_; }

  // Sets the date and time; the tick does not move.
  void Define(const DataHora& agora) { agora_ = agora; }
  void DefineTique(uint64_t tique) { tique_ = tique; }
  // Moves the date, time and tick forward together, across midnight, month
  // and year ends.
  void Avanca(int64_t ms);

 private:
  DataHora agora_;
  uint64_t tique_;
};

// Day of the week, 1 = Sunday to 7 = Saturday (as the old Weekday function).
int DiaDaSemana(const DataHora& data);

// The day as "yyyymmdd", the form the stored day keys and folders use.
std::string DiaAMD(const DataHora& data);
std::string HojeAMD(const Relogio& relogio);  // DiaAMD(relogio.Agora())

}  // namespace qv
