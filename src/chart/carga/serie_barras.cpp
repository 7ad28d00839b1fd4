/*
 * Keeps a chart's bars in parallel arrays that grow, shrink and are written together, and converts
 * bar dates between text and the numbers yyyymmdd and hhmmss. Acrescenta and Grava check the date
 * and its order against the neighbouring bars first, and only then take a new stamp and let
 * Escreve fill the entry. Reads go through Idx, which sends an index out of range to the empty
 * entry 0. An operation that changes contents renews the stamp, so results kept under the old one
 * stop matching.
 */
#include "chart/carga/serie_barras.h"

#include <atomic>

#include "platform/numeros.h"
#include "platform/relogio.h"

#include <algorithm>
#include <cstdio>

namespace qv {

namespace {

bool AnoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

// The month indexes the table, so it must already be known to be 1 to 12.
int DiasNoMes(int ano, int mes) {
  static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && AnoBissexto(ano) ? 29 : kDias[mes - 1];
}

// Reads 1 to `maximo` digits at texto[i...]; advances i.
std::optional<int> LeDigitos(std::string_view texto, size_t& i, size_t minimo, size_t maximo) {
  // Callers ask for at most 8 digits, so the value cannot overflow an int. On failure i stays
  // where reading stopped.
  int valor = 0;
  size_t lidos = 0;
  while (i < texto.size() && lidos < maximo && texto[i] >= '0' && texto[i] <= '9') {
    valor = valor * 10 + (texto[i] - '0');
    ++i;
    ++lidos;
  }
  if (lidos < minimo) return std::nullopt;
  return valor;
}

// Writes the last two digits of v, zero-padded, and moves p past them: 5 gives "05", 2024 gives
// "24". No terminator is added.
void Dois(char*& p, int v) {
  *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
}

}  // namespace

bool DataBarraValida(int32_t dia, int32_t hora) {
  const int ano = dia / 10000, mes = dia / 100 % 100, d = dia % 100;
  // The month test must come before DiasNoMes, which indexes by it. 20240230 splits into 2024, 2
  // and 30, and fails because that February has 29 days.
  if (ano < 1901 || ano > 2099 || mes < 1 || mes > 12 || d < 1 || d > DiasNoMes(ano, mes))
    return false;
  const int h = hora / 10000, m = hora / 100 % 100, s = hora % 100;
  // The test for a negative time is needed: its hour, minute and second would all pass the upper
  // limits.
  return hora >= 0 && h < 24 && m < 60 && s < 60;
}

std::string TextoDataBarra(const DataBarra& data) {
  // The longest text takes 17 characters; the string is built from the pointer range, so no
  // terminator is needed.
  char buf[20];
  char* p = buf;
  Dois(p, data.dia % 100);
  *p++ = '/';
  Dois(p, data.dia / 100 % 100);
  *p++ = '/';
  Dois(p, data.dia / 10000 % 100);
  if (data.forma != FormaData::Dia) {
    *p++ = ' ';
    Dois(p, data.hora / 10000);
    *p++ = ':';
    Dois(p, data.hora / 100 % 100);
    if (data.forma == FormaData::HoraSegundo) {
      *p++ = ':';
      Dois(p, data.hora % 100);
    }
  }
  return std::string(buf, p);
}

std::optional<DataBarra> LeDataBarra(std::string_view texto) {
  size_t i = 0;
  const auto dia = LeDigitos(texto, i, 1, 2);
  if (!dia || i >= texto.size() || texto[i++] != '/') return std::nullopt;
  const auto mes = LeDigitos(texto, i, 1, 2);
  if (!mes || i >= texto.size() || texto[i++] != '/') return std::nullopt;
  const size_t inicioAno = i;
  auto ano = LeDigitos(texto, i, 2, 4);
  // LeDigitos also lets three digits through, so the width of the year is checked here.
  if (!ano || (i - inicioAno != 2 && i - inicioAno != 4)) return std::nullopt;
  // "80" becomes 2080 and "81" becomes 1981.
  if (i - inicioAno == 2) *ano += *ano <= 80 ? 2000 : 1900;

  DataBarra data;
  // "5/3/24" gives 20240305. A text that ends here keeps the default form Dia and time 0.
  data.dia = *ano * 10000 + *mes * 100 + *dia;
  if (i < texto.size()) {
    if (texto[i++] != ' ') return std::nullopt;
    const auto h = LeDigitos(texto, i, 2, 2);
    if (!h || i >= texto.size() || texto[i++] != ':') return std::nullopt;
    const auto m = LeDigitos(texto, i, 2, 2);
    if (!m) return std::nullopt;
    int s = 0;
    data.forma = FormaData::HoraMinuto;
    if (i < texto.size()) {
      if (texto[i++] != ':') return std::nullopt;
      const auto seg = LeDigitos(texto, i, 2, 2);
      if (!seg) return std::nullopt;
      s = *seg;
      data.forma = FormaData::HoraSegundo;
    }
    if (i != texto.size()) return std::nullopt;
    data.hora = *h * 10000 + *m * 100 + s;
  }
  // Ranges are checked only here: "31/02/24" is read without trouble and refused at this point.
  if (!DataBarraValida(data.dia, data.hora)) return std::nullopt;
  return data;
}

std::optional<int32_t> LeDiaAMD(std::string_view texto) {
  if (texto.size() != 8) return std::nullopt;
  size_t i = 0;
  const auto v = LeDigitos(texto, i, 8, 8);
  if (!v || !DataBarraValida(*v)) return std::nullopt;
  return *v;
}

int64_t DiasDoDia(int32_t dia) {
  return DiasDesdeEpoca(dia / 10000, dia / 100 % 100, dia % 100);
}

int DiaSemanaDoDia(int32_t dia) {
  // 01/01/1970 was a Thursday, number 5 when Saturday is 0.
  const int64_t r = (DiasDoDia(dia) + 5) % 7;
  // The remainder of a negative number is negative in C++. 25/12/1969 is day -7: -7 + 5 = -2, and
  // adding 7 gives 5, Thursday.
  return static_cast<int>(r < 0 ? r + 7 : r);
}

// The counter is atomic so that series changed in different threads never share a stamp. Relaxed
// order is enough for unique numbers, but a stamp does not make the bar data visible to another
// thread.
uint64_t SeloSerie::Novo() {
  static std::atomic<uint64_t> proximo{1};
  return proximo.fetch_add(1, std::memory_order_relaxed);
}

SerieBarras::SerieBarras() { Limpa(); }

// Each array keeps one zero entry, the empty bar 0; n() is the array size minus 1 and depends on
// it.
void SerieBarras::Limpa() {
  selo_.Muda();
  for (auto* v : {&dia_, &hora_}) v->assign(1, 0);
  for (auto* v : {&forma_, &flags_}) v->assign(1, 0);
  for (auto* v : {&abert_, &max_, &min_, &fech_, &vol_, &neg_, &reais_, &fator_}) v->assign(1, 0.0);
}

void SerieBarras::Reserva(int barras) {
  // One more than the bars asked for, to hold entry 0.
  const size_t total = static_cast<size_t>(std::max(barras, 0)) + 1;
  for (auto* v : {&dia_, &hora_}) v->reserve(total);
  for (auto* v : {&forma_, &flags_}) v->reserve(total);
  for (auto* v : {&abert_, &max_, &min_, &fech_, &vol_, &neg_, &reais_, &fator_}) v->reserve(total);
}

// The form of the date is not compared: two bars with the same date and time count as equal even
// when one text shows seconds, so the second is refused.
bool SerieBarras::PosteriorA(const DataBarra& a, const DataBarra& b) const {
  return a.dia > b.dia || (a.dia == b.dia && a.hora > b.hora);
}

// Checks nothing: the caller must have validated the date, the order and the index. Values are
// normalised here: a daily bar gets time 0, a marked field is stored as 0, and a factor that is
// not positive becomes 0.
void SerieBarras::Escreve(size_t i, const Barra& b) {
  dia_[i] = b.data.dia;
  hora_[i] = b.data.forma == FormaData::Dia ? 0 : b.data.hora;
  forma_[i] = static_cast<uint8_t>(b.data.forma);
  abert_[i] = b.abert;
  max_[i] = b.max;
  min_[i] = b.min;
  fech_[i] = b.fech;
  vol_[i] = b.volMarcado ? 0.0 : b.vol;
  neg_[i] = b.negMarcado ? 0.0 : b.neg;
  reais_[i] = b.reaisMarcado ? 0.0 : b.reais;
  fator_[i] = b.fatorDolar > 0 ? b.fatorDolar : 0.0;
  flags_[i] = static_cast<uint8_t>((b.volMarcado ? kVolMarcado : 0) | (b.negMarcado ? kNegMarcado : 0) |
                                   (b.reaisMarcado ? kReaisMarcado : 0) |
                                   (b.marcaCompra ? kMarcaCompra : 0) | (b.marcaVenda ? kMarcaVenda : 0));
}

bool SerieBarras::Acrescenta(const Barra& barra) {
  const int32_t hora = barra.data.forma == FormaData::Dia ? 0 : barra.data.hora;
  if (!DataBarraValida(barra.data.dia, hora)) return false;
  if (n() > 0 && !PosteriorA({barra.data.dia, hora, barra.data.forma}, DataDe(n()))) return false;
  selo_.Muda();
  // Every array grows before any is written, so a failed allocation leaves
  // the series as it was.
  const size_t total = dia_.size() + 1;
  // Doubling avoids moving the arrays at each append: with 100 entries full, Reserva(200) makes
  // room for 201, entry 0 included.
  if (dia_.capacity() < total) Reserva(static_cast<int>(std::max<size_t>(total, 2 * dia_.capacity())));
  for (auto* v : {&dia_, &hora_}) v->push_back(0);
  for (auto* v : {&forma_, &flags_}) v->push_back(0);
  for (auto* v : {&abert_, &max_, &min_, &fech_, &vol_, &neg_, &reais_, &fator_}) v->push_back(0.0);
  Escreve(total - 1, barra);
  return true;
}

bool SerieBarras::Grava(int k, const Barra& barra) {
  if (k < 1 || k > n()) return false;
  const DataBarra data{barra.data.dia, barra.data.forma == FormaData::Dia ? 0 : barra.data.hora,
                       barra.data.forma};
  if (!DataBarraValida(data.dia, data.hora)) return false;
  // The new date must lie strictly between those of the two neighbours; bar 1 has no older
  // neighbour to compare and bar n no newer one.
  if (k > 1 && !PosteriorA(data, DataDe(k - 1))) return false;
  if (k < n() && !PosteriorA(DataDe(k + 1), data)) return false;
  selo_.Muda();
  Escreve(static_cast<size_t>(k), barra);
  return true;
}

Barra SerieBarras::Le(int k) const {
  const size_t i = Idx(k);
  Barra b;
  b.data = DataDe(static_cast<int>(i));
  b.abert = abert_[i];
  b.max = max_[i];
  b.min = min_[i];
  b.fech = fech_[i];
  b.vol = vol_[i];
  b.neg = neg_[i];
  b.reais = reais_[i];
  b.fatorDolar = fator_[i];
  b.volMarcado = flags_[i] & kVolMarcado;
  b.negMarcado = flags_[i] & kNegMarcado;
  b.reaisMarcado = flags_[i] & kReaisMarcado;
  b.marcaCompra = flags_[i] & kMarcaCompra;
  b.marcaVenda = flags_[i] & kMarcaVenda;
  return b;
}

void SerieBarras::Trunca(int novoN) {
  // Asking for the present count or more changes nothing, the stamp included.
  if (novoN < 0 || novoN >= n()) return;
  selo_.Muda();
  const size_t total = static_cast<size_t>(novoN) + 1;
  for (auto* v : {&dia_, &hora_}) v->resize(total);
  for (auto* v : {&forma_, &flags_}) v->resize(total);
  for (auto* v : {&abert_, &max_, &min_, &fech_, &vol_, &neg_, &reais_, &fator_}) v->resize(total);
}

int SerieBarras::LimitaBarras(int maximo) {
  if (maximo < 0) maximo = 0;
  // With 10250 bars and a limit of 10000, bars 1 to 250 go and the old bar 251 becomes bar 1. Bar
  // numbers held outside must be lowered by the returned count.
  const int excesso = n() - maximo;
  if (excesso <= 0) return 0;
  selo_.Muda();
  // Entries 1 to excesso go; entry 0 stays the empty bar.
  auto corta = [excesso](auto& v) { v.erase(v.begin() + 1, v.begin() + 1 + excesso); };
  corta(dia_);
  corta(hora_);
  corta(forma_);
  corta(flags_);
  for (auto* v : {&abert_, &max_, &min_, &fech_, &vol_, &neg_, &reais_, &fator_}) corta(*v);
  return excesso;
}

std::string SerieBarras::Data(int k) const {
  const size_t i = Idx(k);
  // Without this test entry 0 would be written as "00/00/00".
  if (i == 0) return {};
  return TextoDataBarra(DataDe(static_cast<int>(i)));
}

std::string SerieBarras::TextoVol(int k) const {
  if (Idx(k) == 0) return {};
  // The stored number of a marked bar is 0, so only the flag tells it from a real zero.
  return VolMarcado(k) ? "V" : TextoNumero(Vol(k));
}

std::string SerieBarras::TextoNeg(int k) const {
  if (Idx(k) == 0) return {};
  return NegMarcado(k) ? "V" : TextoNumero(Neg(k));
}

void SerieBarras::DefineMarcas(int k, bool compra, bool venda) {
  if (k < 1 || k > n()) return;
  selo_.Muda();
  uint8_t& f = flags_[static_cast<size_t>(k)];
  // Only the two portfolio bits are replaced. Flags 9 (volume marker 1, buy mark 8) with a sale
  // alone become 1 + 16 = 17.
  f = static_cast<uint8_t>((f & ~(kMarcaCompra | kMarcaVenda)) | (compra ? kMarcaCompra : 0) |
                           (venda ? kMarcaVenda : 0));
}

}  // namespace qv
