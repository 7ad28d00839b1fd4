#include "strategy/corridas/avaliacao_corrida.h"

#include "strategy/execucao/passe_combinado.h"
#include "strategy/corridas/linha_tempo_corrida.h"

#include <emmintrin.h>

#include <algorithm>

namespace qv {

std::array<int16_t, 4> ParametrosDoSlot(const EstrategiaCorrida& e, size_t slot, const ConjuntoParametros& c) {
  const int painel = e.estudos[slot].painel;
  if (painel < 0 || painel > 3) return {};
  return c[static_cast<size_t>(painel)];
}

SimboloPreparado::SimboloPreparado(const SimboloCorrida& s, const EstrategiaCorrida& e,
                                   const std::vector<ConjuntoParametros>& conjuntos)
    : s_(s), e_(e), partilhadas_(e.estudos.size()) {
  for (size_t k = 0; k < e.estudos.size(); ++k) {
    if (!e.estudos[k].fonte || e.estudos[k].fonte->ReageAoPasse()) continue;
    std::map<std::array<int16_t, 4>, int> usos;
    for (const ConjuntoParametros& c : conjuntos) ++usos[ParametrosDoSlot(e, k, c)];
    const bool daSerie = !e.estudos[k].fonte->SoNoDiario() || s.cboPeriodo.rfind('D', 0) == 0;
    for (const auto& [p, n] : usos) {
      if (n > 1) partilhadas_[k].emplace(p, std::make_unique<Guardada>());
      if (daSerie) aPreparar_.emplace_back(k, p);
    }
  }
}

const SeriePasse& SimboloPreparado::Serie() const {
  passeFeito_.Faz([&] { passe_ = PreparaSeriePasse(s_.serie, s_.sessao); });
  return passe_;
}

void SimboloPreparado::Prepara() const {
  const size_t pecas = aPreparar_.size() + 1;
  if (proximoPreparo_.load(std::memory_order_relaxed) >= pecas) return;
  for (size_t i; (i = proximoPreparo_.fetch_add(1, std::memory_order_relaxed)) < pecas;) {
    linha_tempo::Anota(linha_tempo::Marca::PreparaInicio, static_cast<uint32_t>(i));
    if (i == 0) {
      Serie();
    } else {
      const auto& [slot, p] = aPreparar_[i - 1];
      e_.estudos[slot].fonte->PreparaPartilhadas(s_.serie, p, series_);
    }
    linha_tempo::Anota(linha_tempo::Marca::PreparaFim, static_cast<uint32_t>(i));
  }
}

BarrasBacktest SimboloPreparado::Barras() const {
  const SeriePasse& passe = Serie();
  const auto n = static_cast<size_t>(passe.n);
  return {std::span<const std::string>(passe.Data).first(n + 1), s_.serie.Aberts(), s_.serie.Fechs()};
}

const std::vector<LeituraBarra>* SimboloPreparado::Leituras(size_t slot, const std::array<int16_t, 4>& p,
                                                            std::vector<LeituraBarra>& local) const {
  if (slot >= e_.estudos.size() || !e_.estudos[slot].fonte) return nullptr;
  const FonteLeituras& fonte = *e_.estudos[slot].fonte;
  if (fonte.SoNoDiario() && s_.cboPeriodo.rfind('D', 0) != 0) {
    local.assign(static_cast<size_t>(std::max(s_.serie.n(), 0)) + 1, LeituraBarra{});
    return &local;
  }
  auto it = partilhadas_[slot].find(p);
  if (it == partilhadas_[slot].end()) {
    fonte.LeiturasPartilhadas(s_.serie, p, local, series_);
    return &local;
  }
  Guardada& g = *it->second;
  g.feito.Faz([&] { fonte.LeiturasPartilhadas(s_.serie, p, g.l, series_); });
  return &g.l;
}

bool SimboloPreparado::LeiturasSemPreco(size_t slot, const std::array<int16_t, 4>& p,
                                        std::vector<uint8_t>& local) const {
  if (slot >= e_.estudos.size() || !e_.estudos[slot].fonte) return false;
  const FonteLeituras& fonte = *e_.estudos[slot].fonte;
  if (fonte.SoNoDiario() && s_.cboPeriodo.rfind('D', 0) != 0) return false;
  if (partilhadas_[slot].count(p) != 0) return false;
  return fonte.LeiturasSemPreco(s_.serie, p, local, series_);
}

namespace {

// A job's pass as a study that walks the bars itself reaches it: the pass's
// routines for the slot's pane, with the slot's own position flags.
class PasseDoSlot final : public PasseDoEstudo {
 public:
  PasseDoSlot(PasseSinais& passe, EstadoPasseSinais& estado, const ConfiguracaoPasse& cfg, int painel,
              bool& saidaStop)
      : passe_(passe), estado_(estado), cfg_(cfg), painel_(painel), saidaStop_(saidaStop) {}
  void Marca(TipoSinalBarra tipo, int barra, double preco) override {
    passe_.Marca(tipo, barra, painel_, comprado_, vendido_, saidaStop_, preco);
  }
  void RegistraEntrada(double preco) override {
    if (painel_ >= 0 && painel_ <= 3) estado_.PrecoEntradaPainel[static_cast<size_t>(painel_)] = preco;
  }
  bool Comprado() const override { return comprado_; }
  bool Vendido() const override { return vendido_; }
  bool& SaidaStop() override { return saidaStop_; }
  int CV() const override { return cfg_.CV; }
  int SlotsCompra() const override { return cfg_.mascaras.NumEstratCompra; }
  int SlotsVenda() const override { return cfg_.mascaras.NumEstratVenda; }
  bool booData() const override { return cfg_.booData; }
  int DataEst() const override { return cfg_.DataEst; }
  int DataEstF() const override { return cfg_.DataEstF; }

 private:
  PasseSinais& passe_;
  EstadoPasseSinais& estado_;
  const ConfiguracaoPasse& cfg_;
  int painel_;
  bool& saidaStop_;
  bool comprado_ = false, vendido_ = false;
};

}  // namespace

// A slot's readings as the walk below reads them: whole readings, or one
// byte a bar for a source whose readings carry no price.
struct LeiturasInteiras {
  const LeituraBarra* l;
  int tamanho;
  LeituraBarra operator[](int b) const { return l[b]; }
  bool HerdaPreco(int b) const { return l[b].herdaPreco; }
  double Preco(int b) const { return l[b].preco; }
};
struct LeiturasDeTipos {
  const uint8_t* l;
  int tamanho;
  LeituraBarra operator[](int b) const {
    LeituraBarra x;
    x.marca = l[b] != FonteLeituras::kSemLeitura;
    if (x.marca) x.tipo = static_cast<TipoSinalBarra>(l[b]);
    return x;
  }
  static bool HerdaPreco(int) { return false; }
  static double Preco(int) { return 0; }
  // The last bar from `b` to `ultima` of the run of readings of kind
  // `tipo` that starts at b: sixteen bars a compare, since where a run ends
  // is a coin toss at every length that a bar-by-bar branch would miss.
  int FimDaCorrida(int b, int ultima, TipoSinalBarra tipo) const {
    const __m128i t = _mm_set1_epi8(static_cast<char>(tipo));
    int k = b + 1;
    for (; k + 16 <= ultima + 1; k += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + k));
      const int outros = _mm_movemask_epi8(_mm_cmpeq_epi8(v, t)) ^ 0xffff;
      if (outros != 0) return k + __builtin_ctz(static_cast<unsigned>(outros)) - 1;
    }
    while (k <= ultima && l[k] == static_cast<uint8_t>(tipo)) ++k;
    return k - 1;
  }
};

// A slot's readings replayed into the job's pass on the slot's pane, bar
// after bar, with the slot's own position flags.
template <class Leituras>
void PassaLeituras(PasseSinais& passe, int n, int painel, bool& saidaStop, const Leituras& l) {
  bool comprado = false, vendido = false;
  double preco = 0;
  const int ultima = std::min(n, l.tamanho - 1);
  // The last bar of the run of like readings the bar in hand belongs to:
  // a run's repeats are noted in one go by the pass's short route.
  int fimCorrida = 0;
  for (int b = 1; b <= ultima;) {
    const LeituraBarra x = l[b];
    if (!x.marca) {
      ++b;
      continue;
    }
    if (!x.herdaPreco) preco = x.preco;
    TipoSinalBarra tipo = x.tipo;
    if (x.segueLado) {
      if (!comprado && !vendido) {
        ++b;
        continue;
      }
      tipo = comprado ? TipoSinalBarra::Compra : TipoSinalBarra::Venda;
    } else {
      if (b > fimCorrida) {
        if constexpr (requires { l.FimDaCorrida(b, ultima, tipo); }) {
          fimCorrida = l.FimDaCorrida(b, ultima, tipo);
        } else {
          fimCorrida = b;
          while (fimCorrida < ultima) {
            const LeituraBarra y = l[fimCorrida + 1];
            if (!y.marca || y.segueLado || y.tipo != tipo) break;
            ++fimCorrida;
          }
        }
      }
      // The price the bar-by-bar walk would hold at each noted bar.
      double carregado = preco;
      const int primeira = b;
      const int depois = passe.MarcaRepetidas(tipo, b, fimCorrida, painel, [&](int c) {
        if (c > primeira && !l.HerdaPreco(c)) carregado = l.Preco(c);
        return carregado;
      });
      if (depois > b) {
        // The noted bars hand their prices on as the bar-by-bar walk would.
        for (int c = b + 1; c < depois; ++c)
          if (!l.HerdaPreco(c)) preco = l.Preco(c);
        b = depois;
        continue;
      }
    }
    passe.Marca(tipo, b, painel, comprado, vendido, saidaStop, preco);
    ++b;
  }
}

ResultadoBacktest AvaliaTrabalho(const EstrategiaCorrida& e, const SimboloPreparado& s,
                                 const ConjuntoParametros& conjunto, double aplicMarcador) {
  ResultadoBacktest r;
  AvaliaTrabalhoEm(e, s, conjunto, aplicMarcador, r);
  return r;
}

void AvaliaTrabalhoEm(const EstrategiaCorrida& e, const SimboloPreparado& s, const ConjuntoParametros& conjunto,
                      double aplicMarcador, ResultadoBacktest& r) {
  const SimboloCorrida& simbolo = s.Simbolo();
  // The job's own copies of the strategy's settings, per thread: assigned
  // over the last job's, their texts keep their room, so a job copies them
  // without allocating.
  thread_local ConfiguracaoPasse cfg;
  cfg = e.passe;
  cfg.simbolo = simbolo.simbolo;
  cfg.titulo = simbolo.titulo;
  // Only a combined strategy's pass reads the slots' record texts.
  cfg.textosRegistros = cfg.Strat && CombinaSlots(cfg.mascaras);
  cfg.listaMarcadores = false;
  ServicoPasseSinais nada;
  // Started afresh by the pass; kept per thread so that its tables are
  // allocated once per thread, not once per job.
  thread_local EstadoPasseSinais estado;
  PasseSinais passe(s.Serie(), cfg, nada, estado);
  const int n = s.Serie().n;
  // The stop-exit flag is the window's, shared by every study; each study
  // keeps its own position flags.
  bool saidaStop = false;
  // The readings of a set no other set shares, kept per thread so that a
  // job allocates nothing once its thread has run one.
  thread_local std::vector<LeituraBarra> local;
  thread_local std::vector<uint8_t> tipos;
  for (size_t k = 0; k < e.estudos.size(); ++k) {
    const FonteLeituras* f = e.estudos[k].fonte;
    if (f && f->ReageAoPasse()) {
      if (f->SoNoDiario() && simbolo.cboPeriodo.rfind('D', 0) != 0) continue;
      PasseDoSlot slot(passe, estado, cfg, e.estudos[k].painel, saidaStop);
      f->Percorre(simbolo.serie, ParametrosDoSlot(e, k, conjunto), slot);
      continue;
    }
    const std::array<int16_t, 4> parametros = ParametrosDoSlot(e, k, conjunto);
    const int painel = e.estudos[k].painel;
    if (s.LeiturasSemPreco(k, parametros, tipos)) {
      PassaLeituras(passe, n, painel, saidaStop, LeiturasDeTipos{tipos.data(), static_cast<int>(tipos.size())});
      continue;
    }
    const std::vector<LeituraBarra>* l = s.Leituras(k, parametros, local);
    if (!l) continue;
    PassaLeituras(passe, n, painel, saidaStop, LeiturasInteiras{l->data(), static_cast<int>(l->size())});
  }
  thread_local EntradaBacktest b;
  b = e.backtest;
  b.Aplic = aplicMarcador;
  b.simbolo = simbolo.simbolo;
  b.lblTit = simbolo.titulo;
  b.cboPeriodo = simbolo.cboPeriodo;
  b.cboIntra = simbolo.cboIntra;
  b.MeuLote = simbolo.lote;
  if (simbolo.fator > 0) b.MeuFator = simbolo.fator;
  b.CV = cfg.CV;
  for (size_t sl = 0; sl < 4; ++sl)
    for (size_t v = 0; v < 4; ++v) b.fVar[v][sl] = conjunto[sl][v];
  // A combined strategy's signals are its own pass's transitions.
  if (cfg.Strat && CombinaSlots(cfg.mascaras)) {
    ResultadoPasseCombinado c = ProcessaStratX(s.Serie(), cfg, {&estado.TipoSinal, &estado.RegistrosEstrat}, cfg.registrosMLP);
    estado.RegistrosMLP.insert(estado.RegistrosMLP.end(), c.RegistrosMLP.begin(), c.RegistrosMLP.end());
    EstrategiaEm(b, c.sinais, s.Barras(), r);
  } else {
    EstrategiaEm(b, estado.sinais, s.Barras(), r);
  }
  r.RegistrosMLP = std::move(estado.RegistrosMLP);
}

}  // namespace qv
