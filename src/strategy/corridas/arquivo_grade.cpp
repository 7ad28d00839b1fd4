/*
 * Turns a strategy run and its results into text and back, so that the jobs can be computed
 * elsewhere. Field lists (the Campos templates) are visited by Escrita to write, by Leitura to
 * read, by Passo to step over and by ContaCampos to count. A description is read whole or with the
 * bars of chosen symbols only. Results are first walked to find where each job starts, then read
 * in parallel blocks, with a reading in order as the fallback that reports errors.
 */
#include "strategy/corridas/arquivo_grade.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <type_traits>

#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/trabalhos_paralelos.h"

namespace qv {

namespace {

// The first line names the kind of file and its format number; the reader compares it byte for
// byte, line break included.
constexpr std::string_view kCabecalhoDescricao = "QUORVEX-GRADE-DESCRICAO 1\n";
constexpr std::string_view kCabecalhoResultados = "QUORVEX-GRADE-RESULTADOS 1\n";

// Writes each field as a token. The same field lists below drive the
// writer and the reader, so the two can never disagree on the order.
class Escrita {
 public:
  std::string t;
  void Linha() { t += '\n'; }
  // The byte count goes first, so a text may hold blanks, colons or line breaks without escapes:
  // "IFR 14" is written as "6:IFR 14 ".
  void operator()(const std::string& s) {
    t += std::to_string(s.size());
    t += ':';
    t += s;
    t += ' ';
  }
  void operator()(bool b) { t += b ? "1 " : "0 "; }
  void operator()(double x) {
    // The shortest form of a double takes far fewer than 64 characters, so the conversion cannot
    // run out of room.
    char b[64];
    // The shortest text that reads back as the same double.
    auto r = std::to_chars(b, b + sizeof b, x);
    t.append(b, r.ptr);
    t += ' ';
  }
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  void operator()(T x) {
    t += std::to_string(x);
    t += ' ';
  }
  template <class T>
    requires std::is_enum_v<T>
  void operator()(T x) {
    (*this)(static_cast<long long>(x));
  }
  // No count is written for an array, since its size is part of the type on both sides; a vector
  // writes its count first.
  template <class T, size_t N>
  void operator()(const std::array<T, N>& a) {
    for (const T& x : a) (*this)(x);
  }
  template <class T>
  void operator()(const std::vector<T>& v) {
    (*this)(v.size());
    for (const T& x : v) Item(x);
  }
  template <class T>
  void Item(const T& x);
};

// Reads the tokens that Escrita writes. The first failure is remembered and later reads then leave
// the position where it is, so a whole field list can be read without a test after each field.
// Whoever uses the values must look at ok afterwards.
class Leitura {
 public:
  explicit Leitura(std::string_view t, size_t inicio) : t_(t), p_(inicio) {}
  bool ok = true;
  size_t erro = 0;
  size_t Pos() const { return p_; }
  bool NoFim() {
    Pula();
    return p_ == t_.size();
  }
  // Only the first failure sets the position; those that follow from it do not replace it.
  void Falha(size_t onde) {
    if (ok) erro = onde;
    ok = false;
  }
  void Linha() {}
  void operator()(std::string& s) {
    if (!ok) return;
    Pula();
    const size_t inicio = p_;
    size_t n = 0;
    // The bytes left are found by subtraction, after p_ is known to be inside the text, because
    // adding a huge n to p_ could wrap around. "5:ab" has 2 bytes left for 5 and is refused at the
    // token's start.
    if (!Numero(n) || p_ >= t_.size() || t_[p_] != ':' || n > t_.size() - p_ - 1) return Falha(inicio);
    s.assign(t_.substr(p_ + 1, n));
    p_ += 1 + n;
    Separador(inicio);
  }
  void operator()(bool& b) {
    long long x = 0;
    const size_t inicio = Inicio();
    (*this)(x);
    // Any number other than 0 and 1 is refused, rather than taken as true.
    if (ok && x != 0 && x != 1) Falha(inicio);
    b = x == 1;
  }
  void operator()(double& x) {
    if (!ok) return;
    Pula();
    const size_t inicio = p_;
    // from_chars ignores the locale, so the decimal point reads the same on any machine.
    const auto r = std::from_chars(t_.data() + p_, t_.data() + t_.size(), x);
    if (r.ec != std::errc()) return Falha(inicio);
    p_ = static_cast<size_t>(r.ptr - t_.data());
    Separador(inicio);
  }
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  void operator()(T& x) {
    if (!ok) return;
    Pula();
    const size_t inicio = p_;
    // The number is parsed in the field's own type, so one too large for it fails, and so does a
    // minus sign for an unsigned field.
    if (!Numero(x)) return Falha(inicio);
    Separador(inicio);
  }
  // Without a stated maximum only 0 is accepted, so an enumeration with more values must be read
  // through the overload below.
  template <class T>
    requires std::is_enum_v<T>
  void operator()(T& x) {
    (*this)(x, 0);
  }
  // An enumeration whose values run from 0 to `maior`.
  template <class T>
    requires std::is_enum_v<T>
  void operator()(T& x, long long maior) {
    const size_t inicio = Inicio();
    long long v = 0;
    (*this)(v);
    // Checked before the value is used, as the cast itself would accept any number.
    if (ok && (v < 0 || v > maior)) Falha(inicio);
    x = static_cast<T>(v);
  }
  template <class T, size_t N>
  void operator()(std::array<T, N>& a) {
    for (T& x : a) (*this)(x);
  }
  template <class T>
  void operator()(std::vector<T>& v) {
    // Each item takes at least two bytes: a longer count is a bad file,
    // not a reason to reserve memory.
    const size_t n = Contagem();
    if (!ok) return;
    // Old contents are dropped, then the items are added one by one, so a count that is too high
    // costs no more memory than the items actually read.
    v.clear();
    for (size_t k = 0; ok && k < n; ++k) {
      v.emplace_back();
      Item(v.back());
    }
  }
  template <class T>
  void Item(T& x);
  size_t Inicio() {
    Pula();
    return p_;
  }
  // Steps over `n` tokens that hold no text (no byte count): where the
  // reading of the same tokens would end, whatever they hold.
  void PulaTokens(size_t n) {
    // Counts stretches between blanks and line breaks without looking at what they hold. A text
    // could contain blanks and would be miscounted, which is why texts go through PulaTexto.
    for (size_t k = 0; ok && k < n; ++k) {
      Pula();
      if (p_ == t_.size()) return Falha(p_);
      while (p_ < t_.size() && t_[p_] != ' ' && t_[p_] != '\n') ++p_;
    }
  }
  // Steps over a text (its byte count, ":" and its bytes) as the reading
  // of a string takes it.
  void PulaTexto() {
    if (!ok) return;
    Pula();
    const size_t inicio = p_;
    size_t n = 0;
    // The same test as in the string reading, so both accept the same texts and stop at the same
    // place.
    if (!Numero(n) || p_ >= t_.size() || t_[p_] != ':' || n > t_.size() - p_ - 1) return Falha(inicio);
    p_ += 1 + n;
    Separador(inicio);
  }
  // A vector's count, refused where the reading of the vector refuses it.
  size_t Contagem() {
    const size_t inicio = Inicio();
    size_t n = 0;
    (*this)(n);
    // With 10 bytes left after the count, at most 6 items are believed. The extra one allows for a
    // last item with no blank after it.
    if (ok && n > (t_.size() - p_) / 2 + 1) Falha(inicio);
    return ok ? n : 0;
  }
  // Takes `s` literally (a file's first line).
  bool Literal(std::string_view s) {
    if (t_.substr(p_, s.size()) != s) {
      Falha(p_);
      return false;
    }
    p_ += s.size();
    return true;
  }

 private:
  void Pula() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n')) ++p_;
  }
  template <class T>
  bool Numero(T& x) {
    // On failure p_ stays where it was, so the caller can report the token's start.
    const auto r = std::from_chars(t_.data() + p_, t_.data() + t_.size(), x);
    if (r.ec != std::errc()) return false;
    p_ = static_cast<size_t>(r.ptr - t_.data());
    return true;
  }
  // A token ends at a blank, a line break or the end.
  void Separador(size_t inicio) {
    // Refuses a token with leftovers such as "12x", where the number alone would have parsed.
    if (p_ < t_.size() && t_[p_] != ' ' && t_[p_] != '\n') Falha(inicio);
  }
  std::string_view t_;
  size_t p_;
};

// Goes over the same fields as Leitura and keeps nothing: where each job of
// a result file starts, so the jobs can be read side by side.
class Passo {
 public:
  // Works on the caller's reader, so the position and any failure are shared with it.
  explicit Passo(Leitura& r) : r_(r) {}
  void Linha() {}
  void operator()(std::string&) { r_.PulaTexto(); }
  template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
  void operator()(T&) {
    // One number or enumeration is one token. Its content is not examined here, so a wrong value
    // gets past this walk and is caught when the job is really read.
    if (r_.ok) r_.PulaTokens(1);
  }
  template <class T, size_t N>
  void operator()(std::array<T, N>& a) {
    for (T& x : a) (*this)(x);
  }
  template <class T>
  void operator()(std::vector<T>&) {
    const size_t n = r_.Contagem();
    // One dummy serves all the items: its type selects the field list and its value is never
    // filled in.
    T x{};
    for (size_t k = 0; r_.ok && k < n; ++k) Item(x);
  }
  template <class T>
  void Item(T& x);

 private:
  Leitura& r_;
};

// --- the field lists ------------------------------------------------------

template <class V, class T>
void CamposStops(V& v, T& s) {
  // The order of the calls in these lists is the file format. Moving, adding or removing a field
  // changes what is written and what is expected alike, so texts written before the change no
  // longer match.
  v(s.booStop), v(s.StopBarras), v(s.StopBarrasN), v(s.booStopPR), v(s.booStopG), v(s.Stop0);
  v(s.booStopL), v(s.Stop1), v(s.opStop), v(s.Stop2), v(s.booStopDiarioL), v(s.StopDiario1);
  v(s.booStopDiarioG), v(s.StopDiario0);
}

template <class V, class T>
void CamposPasse(V& v, T& c) {
  v(c.Strat), v(c.CV), v(c.Unico), v(c.SaiCV);
  v(c.mascaras.MascaraCompra), v(c.mascaras.MascaraVenda), v(c.mascaras.NumEstratCompra),
      v(c.mascaras.NumEstratVenda);
  v(c.filtros.booDayTrade), v(c.booData), v(c.DataEst), v(c.DataEstF);
  v(c.filtros.SemanasFiltradas), v(c.filtros.HorasFiltradas), v(c.filtros.HoraMinsFiltradas),
      v(c.filtros.MinutosFiltradas), v(c.filtros.DiasFiltradas);
  CamposStops(v, c.stops);
  v(c.filtros.OperDia), v(c.filtros.OperDiaN), v(c.AlarmeNewBar), v(c.AlarmeNewBarEntr), v(c.simbolo), v(c.titulo);
  v(c.mnuManuFlecha);
  v.Linha();
}

template <class V, class T>
void CamposEntrada(V& v, T& e) {
  v(e.Aplic), v(e.txtAplica), v(e.MeuLote), v(e.MeuFator), v(e.MeExcel), v(e.Acumula), v(e.CV);
  v(e.lblTit), v(e.simbolo), v(e.booCorret), v(e.CorretF), v(e.CorretP), v(e.booData), v(e.DataEstF);
  v(e.DisparaProximaBarra), v(e.estudoPainel), v(e.painelVisivel), v(e.cboGraf2ComEstudo);
  v(e.MascaraCompra), v(e.MascaraVenda), v(e.autoSinal), v(e.fVar), v(e.cboPeriodo), v(e.cboIntra);
  v.Linha();
}

template <class V, class T>
void CamposBarra(V& v, T& b) {
  // PulaSerie relies on each field here being exactly one token. A text or an array added to this
  // list would break that count.
  v(b.data.dia), v(b.data.hora);
  // Only the reader needs the highest value allowed; the other visitors take the field alone.
  if constexpr (std::is_same_v<V, Leitura>)
    v(b.data.forma, 2);
  else
    v(b.data.forma);
  v(b.abert), v(b.max), v(b.min), v(b.fech), v(b.vol), v(b.neg), v(b.reais);
  v(b.volMarcado), v(b.negMarcado), v(b.reaisMarcado), v(b.fatorDolar), v(b.marcaCompra), v(b.marcaVenda);
  v.Linha();
}

template <class V, class T>
void CamposSimbolo(V& v, T& s) {
  // The series is left out and follows separately, so that a reader may either load it or step
  // over it.
  v(s.simbolo), v(s.titulo), v(s.cboPeriodo), v(s.cboIntra), v(s.lote), v(s.fator), v(s.linha), v(s.aberto);
  v(s.sessao.intervalo), v(s.sessao.hDayTrade), v(s.sessao.simbolo), v(s.sessao.titulo),
      v(s.sessao.horarioVerao);
  v.Linha();
}

template <class V, class T>
void CamposOperacao(V& v, T& o) {
  v(o.DataEntrada), v(o.ValorEntrada), v(o.DataSaida), v(o.ValorSaida), v(o.aberta), v(o.lote);
  v.Linha();
}

template <class V, class T>
void CamposResultado(V& v, T& r) {
  if constexpr (std::is_same_v<V, Leitura>)
    v(r.modo, 2);
  else
    v(r.modo);
  v(r.modoTabela), v(r.semSinais), v(r.AplicInicial), v(r.Aplic), v(r.Custos);
  v(r.NumEntradas), v(r.NumSaidas), v(r.NumGanhos), v(r.MaiorGanho), v(r.MaiorPerda), v(r.MaxGanhoX),
      v(r.MaxPerdaX);
  v.Linha();
  // The trades are written as a count followed by one CamposOperacao line each, chosen by Item.
  v(r.operacoes);
  v(r.resultados), v(r.intraday), v(r.horasEntrada), v(r.NomesEstudos), v(r.Nomes), v(r.TextoParametros);
  v(r.D0), v(r.Papel), v(r.RegistrosMLP), v(r.DiasComp), v(r.sDataF), v(r.sTotal), v(r.UltDataCompr);
  v.Linha();
}

template <class T>
void Escrita::Item(const T& x) {
  // A trade is a structure with its own field list; other vector items go back to the operator for
  // their type.
  if constexpr (std::is_same_v<T, OperacaoBacktest>)
    CamposOperacao(*this, x);
  else
    (*this)(x);
}

template <class T>
void Passo::Item(T& x) {
  if constexpr (std::is_same_v<T, OperacaoBacktest>)
    CamposOperacao(*this, x);
  else
    (*this)(x);
}

template <class T>
void Leitura::Item(T& x) {
  if constexpr (std::is_same_v<T, OperacaoBacktest>)
    CamposOperacao(*this, x);
  else
    (*this)(x);
}

void EscreveSerie(Escrita& w, const SerieBarras& s) {
  w(s.n());
  w.Linha();
  // Bars are numbered from 1 to n, both here and in LeSerie.
  for (int k = 1; k <= s.n(); ++k) {
    const Barra b = s.Le(k);
    CamposBarra(w, b);
  }
}

// The tokens of one bar, counted over its field list.
struct ContaCampos {
  size_t n = 0;
  void Linha() {}
  template <class T>
  void operator()(const T&) {
    // Adds one per field visited, which equals the tokens as long as the field is a plain value.
    ++n;
  }
};

size_t CamposPorBarra() {
  ContaCampos c;
  Barra b;
  // The bar's values do not matter, only how many calls its list makes.
  CamposBarra(c, b);
  return c.n;
}

// A series' count read as LeSerie reads it, its bars stepped over.
void PulaSerie(Leitura& r) {
  // Counted once and kept, as the number depends on the field list alone.
  static const size_t campos = CamposPorBarra();
  const size_t inicio = r.Inicio();
  int n = 0;
  r(n);
  if (!r.ok) return;
  if (n < 0) return r.Falha(inicio);
  // A count beyond what the text holds fails when the tokens run out, so it needs no limit of its
  // own.
  r.PulaTokens(static_cast<size_t>(n) * campos);
}

// The symbols' bars are most of a description and each symbol's text
// stands alone: they are written side by side and joined in order.
class TextosDosSimbolos : public TarefaTrabalhos {
 public:
  // Keeps a reference to the symbols, which must outlive the jobs. The texts are sized here so
  // that each job writes to its own place and no lock is needed.
  explicit TextosDosSimbolos(const std::vector<SimboloCorrida>& s) : simbolos_(s), textos_(s.size()) {}
  void Executa(size_t k) override {
    Escrita w;
    CamposSimbolo(w, simbolos_[k]);
    EscreveSerie(w, simbolos_[k].serie);
    textos_[k] = std::move(w.t);
  }
  void Junta(std::string& t) const {
    size_t n = t.size();
    for (const std::string& x : textos_) n += x.size();
    // Reserves the final size up front, so the joined bars are copied once.
    t.reserve(n);
    for (const std::string& x : textos_) t += x;
  }

 private:
  const std::vector<SimboloCorrida>& simbolos_;
  std::vector<std::string> textos_;
};

void LeSerie(Leitura& r, SerieBarras& s) {
  const size_t inicio = r.Inicio();
  int n = 0;
  r(n);
  if (!r.ok) return;
  // A negative count parses as an int, so it has to be refused by hand.
  if (n < 0) return r.Falha(inicio);
  s.Limpa();
  for (int k = 1; r.ok && k <= n; ++k) {
    const size_t aqui = r.Inicio();
    Barra b;
    CamposBarra(r, b);
    // A bar out of order or with a date that does not exist.
    if (r.ok && !s.Acrescenta(b)) r.Falha(aqui);
  }
}

}  // namespace

DescricaoGrade DescricaoDaCorrida(const CorridaEstrategia& c) {
  DescricaoGrade d;
  d.tipo = c.Tipo();
  d.MeExcel = c.Opcoes().MeExcel;
  d.estrategia = c.EstrategiaDaCorrida();
  d.simbolos = c.Simbolos();
  d.conjuntos = c.Conjuntos();
  return d;
}

size_t DescricaoGrade::TrabalhosPorSimbolo() const {
  // A list search tests one strategy per symbol; otherwise there is one job per parameter set, so
  // 3 symbols with 20 sets make 60 jobs.
  return tipo == TipoCorrida::BuscaLista ? 1 : conjuntos.size();
}

size_t DescricaoGrade::TotalTrabalhos() const { return TrabalhosPorSimbolo() * simbolos.size(); }

std::optional<std::string> TextoDescricaoGrade(const DescricaoGrade& d, std::string* erro) {
  Escrita w;
  w.t = kCabecalhoDescricao;
  w(d.tipo), w(d.MeExcel);
  w.Linha();
  CamposPasse(w, d.estrategia.passe);
  CamposEntrada(w, d.estrategia.backtest);
  w(d.estrategia.estudos.size());
  w.Linha();
  for (const SlotCorrida& s : d.estrategia.estudos) {
    // A study travels as its text, so one without text could not be rebuilt by the reader. The
    // whole description is then given up, and the message counts the panes from 1.
    if (s.estudo.empty()) {
      if (erro) *erro = "O estudo do painel " + std::to_string(s.painel + 1) + " não pode ser enviado à grade.";
      return std::nullopt;
    }
    w(s.painel), w(s.estudo), w(s.ajuste);
    w.Linha();
  }
  w(d.estrategia.parametros);
  w.Linha();
  w(d.simbolos.size());
  w.Linha();
  TextosDosSimbolos simbolos(d.simbolos);
  TrabalhosParalelos trabalhos;
  trabalhos.Inicia(simbolos, d.simbolos.size());
  // Every text must be finished before Junta joins them.
  trabalhos.Espera();
  simbolos.Junta(w.t);
  w(d.conjuntos.size());
  w.Linha();
  for (const ConjuntoParametros& c : d.conjuntos) {
    w(c);
    w.Linha();
  }
  // A member of a local object is not moved by a plain return, so the move is spelled out to avoid
  // copying the whole text.
  return std::move(w.t);
}

namespace {

constexpr const char* kDescricaoCorrompida = "A descrição da corrida está corrompida";

LeituraDescricaoGrade Recusa(const char* msg, size_t erro) {
  // No descricao is set, which is how callers recognise a refusal.
  LeituraDescricaoGrade out;
  out.erro = erro;
  out.mensagem = std::string(msg) + " (posição " + std::to_string(erro) + ").";
  return out;
}

// `lugares` null: every series read; else each series stepped over and its
// place kept there.
LeituraDescricaoGrade LeDescricao(std::string_view texto, std::vector<size_t>* lugares) {
  LeituraDescricaoGrade out;
  Leitura r(texto, 0);
  DescricaoGrade d;
  const auto falha = [&](const char* msg) { return Recusa(msg, r.erro); };
  if (!r.Literal(kCabecalhoDescricao)) return falha("O arquivo não é uma descrição de corrida");
  r(d.tipo, 1), r(d.MeExcel);
  CamposPasse(r, d.estrategia.passe);
  CamposEntrada(r, d.estrategia.backtest);
  size_t slots = 0;
  size_t aqui = r.Inicio();
  r(slots);
  // There are four panes, so more than four studies mark a bad file; the position reported is that
  // of the count.
  if (r.ok && slots > 4) r.Falha(aqui);
  for (size_t k = 0; r.ok && k < slots; ++k) {
    aqui = r.Inicio();
    int painel = 0;
    std::string estudo, ajuste;
    r(painel), r(estudo), r(ajuste);
    if (!r.ok) break;
    if (painel < 0 || painel > 3) {
      r.Falha(aqui);
      break;
    }
    // Rebuilds the study from its texts. It needs the pass's CV, which is why CamposPasse has to
    // be read before this loop.
    SlotCorrida s = SlotDoEstudo(painel, estudo, ajuste, d.estrategia.passe.CV);
    // A text that reads well but yields no source gets a message of its own, apart from that of a
    // corrupted file.
    if (!s.fonte) {
      r.Falha(aqui);
      return falha("A descrição da corrida usa um estudo que este programa não conhece");
    }
    d.estrategia.estudos.push_back(std::move(s));
  }
  r(d.estrategia.parametros);
  aqui = r.Inicio();
  size_t simbolos = 0;
  r(simbolos);
  // A symbol takes more than 8 bytes, so the text's length limits the count: 80 bytes allow at
  // most 11.
  if (r.ok && simbolos > texto.size() / 8 + 1) r.Falha(aqui);
  for (size_t k = 0; r.ok && k < simbolos; ++k) {
    SimboloCorrida s;
    CamposSimbolo(r, s);
    if (lugares) {
      // Pushed once per symbol, so place k belongs to symbol k; the series itself stays empty.
      lugares->push_back(r.Inicio());
      PulaSerie(r);
    } else {
      LeSerie(r, s.serie);
    }
    d.simbolos.push_back(std::move(s));
  }
  r(d.conjuntos);
  // Text left over after the last field counts as corruption.
  if (r.ok && !r.NoFim()) r.Falha(r.Pos());
  // An optimisation without parameter sets would have no jobs at all.
  if (r.ok && d.tipo == TipoCorrida::Otimizacao && d.conjuntos.empty()) r.Falha(r.Pos());
  if (!r.ok) return falha(kDescricaoCorrompida);
  out.descricao = std::move(d);
  return out;
}

}  // namespace

LeituraDescricaoGrade LeDescricaoGrade(std::string_view texto) { return LeDescricao(texto, nullptr); }

LeituraDescricaoGrade LeDescricaoGrade(std::string_view texto,
                                       const std::function<SimbolosLidos(const DescricaoGrade&)>& quais) {
  std::vector<size_t> lugares;
  LeituraDescricaoGrade out = LeDescricao(texto, &lugares);
  // A fault may sit in bars stepped over before the spot the steps failed
  // at: the whole reading finds the first.
  if (!out.descricao) return LeDescricaoGrade(texto);
  DescricaoGrade& d = *out.descricao;
  // Asked once everything but the bars is known, so the choice can depend on the number of jobs
  // and symbols.
  const SimbolosLidos q = quais(d);
  // The range takes in de and leaves out ate; an ate past the last symbol is cut at the end.
  // Symbols outside it keep an empty series.
  for (size_t k = q.de; k < q.ate && k < d.simbolos.size(); ++k) {
    // A fresh reader starts at the series' count, so no symbol depends on the reading of another.
    Leitura r(texto, lugares[k]);
    LeSerie(r, d.simbolos[k].serie);
    if (!r.ok) return Recusa(kDescricaoCorrompida, r.erro);
  }
  return out;
}

std::string TextoTrabalhoGrade(const ResultadoBacktest* r) {
  Escrita w;
  // A job without a result is the flag 0 on a line of its own, so it keeps its place in the order.
  w(r != nullptr);
  if (r) CamposResultado(w, *r);
  else w.Linha();
  return std::move(w.t);
}

std::string CabecalhoResultadosGrade(size_t total) {
  // The job texts can be appended right after this line, in job order, which is how
  // TextoResultadosGrade builds the whole.
  return std::string(kCabecalhoResultados) + std::to_string(total) + "\n";
}

std::string TextoResultadosGrade(const std::vector<std::optional<ResultadoBacktest>>& r) {
  std::string t = CabecalhoResultadosGrade(r.size());
  for (const auto& x : r) t += TextoTrabalhoGrade(x ? &*x : nullptr);
  return t;
}

namespace {

constexpr const char* kResultadoCorrompido = "O resultado da corrida está corrompido";

// The jobs at `lugares` (each where the one before ends), read apart in
// blocks; the first bad spot is in the first block that failed.
class LeituraDosTrabalhos : public TarefaTrabalhos {
 public:
  // 70 jobs make 3 blocks: 0 to 31, 32 to 63 and 64 to 69.
  static constexpr size_t kPorBloco = 32;
  // Blocos() is called while the members are being set up and needs lugares_, which is therefore
  // declared before erros_.
  LeituraDosTrabalhos(std::string_view texto, const std::vector<size_t>& lugares)
      : texto_(texto), lugares_(lugares), v_(lugares.size()), erros_(Blocos(), SIZE_MAX) {}
  size_t Blocos() const { return (lugares_.size() + kPorBloco - 1) / kPorBloco; }
  void Executa(size_t b) override {
    for (size_t k = b * kPorBloco; k < lugares_.size() && k < (b + 1) * kPorBloco; ++k) {
      Leitura r(texto_, lugares_[k]);
      bool tem = false;
      r(tem);
      if (tem) {
        ResultadoBacktest x;
        CamposResultado(r, x);
        // Each job has its own slot and each block its own error, so the blocks share nothing they
        // write.
        v_[k] = std::move(x);
      }
      if (!r.ok) {
        // The block stops at its first bad job, which makes this its earliest error.
        erros_[b] = r.erro;
        return;
      }
    }
  }
  size_t PrimeiroErro() const {
    // Blocks follow the order of the text, so the first one with an error holds the earliest
    // position.
    for (size_t e : erros_)
      if (e != SIZE_MAX) return e;
    return SIZE_MAX;
  }
  // Hands the results over and leaves none behind; to be called once, after the jobs have ended.
  std::vector<std::optional<ResultadoBacktest>> Toma() { return std::move(v_); }

 private:
  std::string_view texto_;
  const std::vector<size_t>& lugares_;
  std::vector<std::optional<ResultadoBacktest>> v_;
  std::vector<size_t> erros_;
};

LeituraResultadosGrade LeResultadosEmOrdem(std::string_view texto, size_t esperados);

}  // namespace

// The jobs' places are found first (their fields stepped over, nothing
// kept), then the jobs read side by side: the file runs to tens of
// megabytes while the user waits for the report.
LeituraResultadosGrade LeResultadosGrade(std::string_view texto, size_t esperados) {
  Leitura r(texto, 0);
  if (!r.Literal(kCabecalhoResultados)) return LeResultadosEmOrdem(texto, esperados);
  size_t total = 0;
  r(total);
  // The total is compared with the caller's own number before it is used to reserve memory below.
  if (!r.ok || total != esperados) return LeResultadosEmOrdem(texto, esperados);
  std::vector<size_t> lugares;
  lugares.reserve(total);
  Passo passo(r);
  // Gives Passo the fields to visit; nothing is stored in it.
  ResultadoBacktest nada;
  for (size_t k = 0; r.ok && k < total; ++k) {
    lugares.push_back(r.Inicio());
    bool tem = false;
    r(tem);
    if (tem) CamposResultado(passo, nada);
  }
  if (r.ok && !r.NoFim()) r.Falha(r.Pos());
  // A bad spot is reported as the reading in order finds it.
  if (!r.ok) return LeResultadosEmOrdem(texto, esperados);
  LeituraDosTrabalhos leitura(texto, lugares);
  TrabalhosParalelos trabalhos;
  trabalhos.Inicia(leitura, leitura.Blocos());
  trabalhos.Espera();
  LeituraResultadosGrade out;
  // Possible even after a good walk, because Passo does not check values: a flag holding 2 is
  // stepped over there and refused here.
  if (const size_t erro = leitura.PrimeiroErro(); erro != SIZE_MAX) {
    out.erro = erro;
    out.mensagem = std::string(kResultadoCorrompido) + " (posição " + std::to_string(erro) + ").";
    return out;
  }
  out.resultados = leitura.Toma();
  return out;
}

namespace {

// Reads job after job on the calling thread, so the first error met is the first in the text.
// LeResultadosGrade turns to it whenever the header, the total or the walk fails.
LeituraResultadosGrade LeResultadosEmOrdem(std::string_view texto, size_t esperados) {
  LeituraResultadosGrade out;
  Leitura r(texto, 0);
  const auto falha = [&](const char* msg) {
    out.erro = r.erro;
    out.mensagem = std::string(msg) + " (posição " + std::to_string(r.erro) + ").";
    return out;
  };
  if (!r.Literal(kCabecalhoResultados)) return falha("O arquivo não é um resultado de corrida");
  size_t aqui = r.Inicio();
  size_t total = 0;
  r(total);
  if (r.ok && total != esperados) {
    r.Falha(aqui);
    // A readable total that differs from the one expected means the results of another run, which
    // gets its own message.
    return falha("O resultado não corresponde à corrida enviada");
  }
  // Kept apart from out until the end, so a failure halfway returns no partial results.
  std::vector<std::optional<ResultadoBacktest>> v;
  for (size_t k = 0; r.ok && k < total; ++k) {
    bool tem = false;
    r(tem);
    if (!tem) {
      v.emplace_back();
      continue;
    }
    ResultadoBacktest x;
    CamposResultado(r, x);
    v.emplace_back(std::move(x));
  }
  if (r.ok && !r.NoFim()) r.Falha(r.Pos());
  if (!r.ok) return falha(kResultadoCorrompido);
  out.resultados = std::move(v);
  return out;
}

}  // namespace

}  // namespace qv
