#pragma once
// The bar series of a chart window: one symbol's bars, oldest first, kept as
// parallel contiguous arrays so that painters, studies and strategy runs read
// them by index without conversions.
//
// Bars are numbered 1 to n() as every chart routine numbers them; entry 0 of
// each array is an empty bar (no date, zeros) so that "the bar before bar 1"
// reads as nothing instead of out of range. Spans given out cover entries
// 0 to n(), so Fechs()[k] is the close of bar k.
//
// Each bar keeps its real date (yyyymmdd, four-digit year) and time
// (hhmmss), and how its date text is written: "dd/mm/yy" for daily, weekly
// and monthly bars, "dd/mm/yy hh:mm" for intraday bars and for the live bar
// made from a quote without seconds, "dd/mm/yy hh:mm:ss" for a live bar made
// from a quote with seconds. Routines that match bars by their date text
// (signal lists, drawn objects) get exactly those texts from Data().
//
// Vol, Neg and Reais of a row without trade data hold the marker "V": the
// value is then 0 and the marker flag is set; TextoVol()/TextoNeg() give "V".
// FatorDolar is 0 where the bar has no dollar factor (a chart not shown in
// dollars): a real factor is always positive.
//
// Invariant kept by every operation: bars are in strictly ascending
// (date, time) order, and a bar is either wholly in the series or not at all.
// A load keeps at most kBarrasPorCarga bars (LimitaBarras); live updates may
// append beyond that for the rest of the session.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The newest bars a load keeps.
inline constexpr int kBarrasPorCarga = 10000;

// How a bar's date text is written.
enum class FormaData : uint8_t {
  Dia,          // dd/mm/yy
  HoraMinuto,   // dd/mm/yy hh:mm
  HoraSegundo,  // dd/mm/yy hh:mm:ss
};

// A bar's date and time as the series keeps it.
struct DataBarra {
  int32_t dia = 0;   // yyyymmdd
  int32_t hora = 0;  // hhmmss; 0 for a daily bar
  FormaData forma = FormaData::Dia;

  bool operator==(const DataBarra&) const = default;
};

// One bar, whole: what Acrescenta and Grava take and Le gives.
struct Barra {
  DataBarra data;
  double abert = 0, max = 0, min = 0, fech = 0;
  double vol = 0, neg = 0, reais = 0;
  bool volMarcado = false, negMarcado = false, reaisMarcado = false;  // "V"
  double fatorDolar = 0;  // 0 = none
  bool marcaCompra = false, marcaVenda = false;
};

// True for a real calendar date yyyymmdd of the years 1901 to 2099 (the
// span the weekday rule and two-digit years cover) and a time hhmmss within
// the day.
bool DataBarraValida(int32_t dia, int32_t hora = 0);

// The date text of a bar: "dd/mm/yy", "dd/mm/yy hh:mm" or "dd/mm/yy hh:mm:ss".
std::string TextoDataBarra(const DataBarra& data);

// Reads "dd/mm/yy", "dd/mm/yyyy", either followed by " hh:mm" or
// " hh:mm:ss" (one- or two-digit day and month are accepted). A two-digit
// year up to 80 is 20yy, above 80 19yy. No value for anything else or a date
// that does not exist.
std::optional<DataBarra> LeDataBarra(std::string_view texto);

// "yyyymmdd" (exactly eight digits, a real date) as a number.
std::optional<int32_t> LeDiaAMD(std::string_view texto);

// Days since 1970-01-01 and the weekday number of a yyyymmdd date
// (0 Saturday, 1 Sunday ... 6 Friday, as DiaSemana numbers them).
int64_t DiasDoDia(int32_t dia);
int DiaSemanaDoDia(int32_t dia);

// What tells one state of a series' contents from every other: a number no
// other state in the process has, taken anew at every change. A copy has
// the same contents and keeps it; a series moved from takes a new one. It
// is no part of the contents: series compare equal whatever it holds.
class SeloSerie {
 public:
  SeloSerie() : valor_(Novo()) {}
  SeloSerie(const SeloSerie&) = default;
  SeloSerie& operator=(const SeloSerie&) = default;
  SeloSerie(SeloSerie&& o) noexcept : valor_(o.valor_) { o.Muda(); }
  SeloSerie& operator=(SeloSerie&& o) noexcept {
    valor_ = o.valor_;
    o.Muda();
    return *this;
  }
  void Muda() { valor_ = Novo(); }
  uint64_t Valor() const { return valor_; }
  bool operator==(const SeloSerie&) const { return true; }

 private:
  static uint64_t Novo();
  uint64_t valor_;
};

class SerieBarras {
 public:
  SerieBarras();

  int n() const { return static_cast<int>(dia_.size()) - 1; }
  bool Vazia() const { return n() == 0; }

  // Empties the series (n = 0).
  void Limpa();
  // Room for this many bars without reallocating.
  void Reserva(int barras);

  // Appends a bar after the newest one. Refused (false, nothing changed)
  // when its date and time are not valid or not later than the newest bar's.
  bool Acrescenta(const Barra& barra);
  // Replaces bar k (1 to n). Refused when k is out of range or the new date
  // would break the ascending order.
  bool Grava(int k, const Barra& barra);
  // Bar k; entry 0 and any k outside 1 to n give the empty bar.
  Barra Le(int k) const;

  // Keeps bars 1 to novoN (a smaller count only).
  void Trunca(int novoN);
  // Keeps the newest `maximo` bars, dropping the oldest ones whole; the
  // number dropped.
  int LimitaBarras(int maximo = kBarrasPorCarga);

  // Fields of bar k (k in 0 to n; entry 0 is the empty bar).
  int32_t Dia(int k) const { return dia_[Idx(k)]; }
  int32_t Hora(int k) const { return hora_[Idx(k)]; }
  FormaData Forma(int k) const { return static_cast<FormaData>(forma_[Idx(k)]); }
  DataBarra DataDe(int k) const { return {Dia(k), Hora(k), Forma(k)}; }
  // The date text, as the chart's routines read and match it; "" for entry 0.
  std::string Data(int k) const;
  // True when the date text carries a time (intraday bar or live bar).
  bool TemHora(int k) const { return Forma(k) != FormaData::Dia; }

  double Abert(int k) const { return abert_[Idx(k)]; }
  double Max(int k) const { return max_[Idx(k)]; }
  double Min(int k) const { return min_[Idx(k)]; }
  double Fech(int k) const { return fech_[Idx(k)]; }
  double Vol(int k) const { return vol_[Idx(k)]; }
  double Neg(int k) const { return neg_[Idx(k)]; }
  double Reais(int k) const { return reais_[Idx(k)]; }
  double FatorDolar(int k) const { return fator_[Idx(k)]; }
  bool VolMarcado(int k) const { return (flags_[Idx(k)] & kVolMarcado) != 0; }
  bool NegMarcado(int k) const { return (flags_[Idx(k)] & kNegMarcado) != 0; }
  bool ReaisMarcado(int k) const { return (flags_[Idx(k)] & kReaisMarcado) != 0; }
  bool MarcaCompra(int k) const { return (flags_[Idx(k)] & kMarcaCompra) != 0; }
  bool MarcaVenda(int k) const { return (flags_[Idx(k)] & kMarcaVenda) != 0; }
  // Vol / Neg as text: "V" for the marker, else the number's general text.
  std::string TextoVol(int k) const;
  std::string TextoNeg(int k) const;

  // Portfolio marks of bar k (1 to n); other k are ignored.
  void DefineMarcas(int k, bool compra, bool venda);

  // Whole arrays, entries 0 to n.
  std::span<const double> Aberts() const { return abert_; }
  std::span<const double> Maximos() const { return max_; }
  std::span<const double> Minimos() const { return min_; }
  std::span<const double> Fechs() const { return fech_; }
  std::span<const double> Vols() const { return vol_; }
  std::span<const double> Negs() const { return neg_; }
  std::span<const double> ReaisArray() const { return reais_; }
  std::span<const double> FatoresDolar() const { return fator_; }
  std::span<const int32_t> Dias() const { return dia_; }

  // Prices and volumes may be rewritten in place (event adjustment, live
  // bar): they carry no ordering. Entry 0 must stay zero. Each call takes
  // a new stamp: write through the span before anything reads the stamp.
  std::span<double> AlteraAberts() { return Muda(abert_); }
  std::span<double> AlteraMaximos() { return Muda(max_); }
  std::span<double> AlteraMinimos() { return Muda(min_); }
  std::span<double> AlteraFechs() { return Muda(fech_); }
  std::span<double> AlteraVols() { return Muda(vol_); }
  // Dollar factors: positive, or 0 for none.
  std::span<double> AlteraFatoresDolar() { return Muda(fator_); }

  // The stamp of the contents as they stand (SeloSerie): what a result made
  // from them is kept under, valid while the series shows the same stamp.
  uint64_t Selo() const { return selo_.Valor(); }

  bool operator==(const SerieBarras&) const = default;

 private:
  static constexpr uint8_t kVolMarcado = 1, kNegMarcado = 2, kReaisMarcado = 4,
                           kMarcaCompra = 8, kMarcaVenda = 16;
  size_t Idx(int k) const {
    return k >= 0 && k <= n() ? static_cast<size_t>(k) : 0;
  }
  void Escreve(size_t i, const Barra& barra);
  std::span<double> Muda(std::vector<double>& v) {
    selo_.Muda();
    return v;
  }
  bool PosteriorA(const DataBarra& a, const DataBarra& b) const;  // a after b

  std::vector<int32_t> dia_, hora_;
  std::vector<uint8_t> forma_, flags_;
  std::vector<double> abert_, max_, min_, fech_, vol_, neg_, reais_, fator_;
  SeloSerie selo_;
};

}  // namespace qv
