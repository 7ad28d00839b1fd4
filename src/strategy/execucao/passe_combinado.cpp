#include "strategy/execucao/passe_combinado.h"

#include "strategy/estado_acoes_janela.h"
#include "strategy/execucao/lista_operacoes.h"
#include "strategy/execucao/registro_sinal.h"
#include "strategy/signals/lista_sinais.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace qv {

namespace {

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// The dates at which a slot's records hold a buy ("Comp") or a sell ("Vend").
struct DatasDoEstudo {
  std::unordered_set<std::string> compra, venda;
};

DatasDoEstudo DatasDosRegistros(const std::vector<std::string>& registros) {
  DatasDoEstudo d;
  for (const std::string& r : registros) {
    const size_t t1 = r.find('-');
    if (t1 == std::string::npos || r.size() < 4) continue;
    const size_t t2 = r.find('-', t1 + 1);
    std::string data = r.substr(t1 + 1, t2 == std::string::npos ? std::string::npos : t2 - t1 - 1);
    if (r.compare(0, 4, "Comp") == 0)
      d.compra.insert(std::move(data));
    else if (r.compare(0, 4, "Vend") == 0)
      d.venda.insert(std::move(data));
  }
  return d;
}

int PrimeiroNaMascara(const std::array<int, 4>& mascara) {
  for (int k = 0; k < 4; ++k)
    if (mascara[static_cast<size_t>(k)] == 1) return k;
  return -1;
}

// The groups of `quantos` slots in the order they are examined; the first
// whose slots all take part is the side's group.
std::vector<int> GrupoDoLado(const std::array<int, 4>& mascara, int quantos) {
  static const std::vector<std::vector<int>> kDois = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  static const std::vector<std::vector<int>> kTres = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
  static const std::vector<std::vector<int>> kQuatro = {{0, 1, 2, 3}};
  const auto& grupos = quantos == 2 ? kDois : quantos == 3 ? kTres : kQuatro;
  for (const auto& g : grupos) {
    bool todos = true;
    for (int k : g) todos = todos && mascara[static_cast<size_t>(k)] == 1;
    if (todos) return g;
  }
  return {};
}

double Arredonda2(double v) { return std::nearbyint(v * 100) / 100; }

// One pass of the combined strategy over the bars: its state, and a named
// function for each step of a bar.
class PasseStratX {
 public:
  PasseStratX(const SeriePasse& s, const ConfiguracaoPasse& cfg, const EstudosDoPasse& estudos, bool registrosMLP)
      : s_(s), cfg_(cfg), m_(cfg.mascaras), st_(cfg.stops), serie_(*s.serie), n_(s.n), CV_(cfg.CV),
        registrosMLP_(registrosMLP), estados_(estudos.estados ? *estudos.estados : kSemEstados),
        estudoCompra_(PrimeiroNaMascara(m_.MascaraCompra)), estudoVenda_(PrimeiroNaMascara(m_.MascaraVenda)),
        MCompX_(m_.NumEstratCompra), MVendX_(m_.NumEstratVenda),
        grupoCompra_(MCompX_ >= 2 && MCompX_ <= 4 ? GrupoDoLado(m_.MascaraCompra, MCompX_) : std::vector<int>{}),
        grupoVenda_(MVendX_ >= 2 && MVendX_ <= 4 ? GrupoDoLado(m_.MascaraVenda, MVendX_) : std::vector<int>{}),
        inicio_(static_cast<int64_t>(cfg.DataEst) * 10000),
        fim_(cfg.DataEstF > 0 ? static_cast<int64_t>(cfg.DataEstF) * 10000 + 9999 : INT64_MAX),
        EstaComprado_(CV_ != 0), EstaVendido_(CV_ == 0) {
    const auto dias = static_cast<size_t>(s.numDias);
    r_.BloqueioDia.assign(dias, 0);
    r_.OperacoesDia.assign(dias, 0);
    r_.ResultadoDia.assign(dias, 0.0);
    PrecoEntradaDia_.assign(dias, 0.0);
    const auto& registros = estudos.registros ? *estudos.registros : kSemRegistros;
    for (size_t k = 0; k < 4; ++k) datas_[k] = DatasDosRegistros(registros[k]);
    const bool bmf = Contem(cfg.titulo, "(BMF)");
    const std::string_view sim = cfg.simbolo;
    indice_ = bmf && (sim.starts_with("IND") || sim.starts_with("WIN"));
    dolar_ = bmf && (sim.starts_with("DOL") || sim.starts_with("WDO"));
  }

  ResultadoPasseCombinado Roda() {
    for (int i = 1; i <= n_; ++i) {
      if (ForaDoPasse(i)) continue;
      ComecaBarra(i);
      Transicao(i);
      FechaNoDayTrade(i);
      PrecificaSinal(i);
      const ResultadoStop TipoStop = AplicaStop(i);
      if (i == n_ && EsperaNovaBarra(i) && TipoStop == ResultadoStop::Nenhum &&
          !(s_.fechamentoDayTrade[static_cast<size_t>(n_)] && cfg_.filtros.booDayTrade)) {
        r_.esperaBarraNova = true;
        break;
      }
      std::string TextoSinal;
      if (!PassaFiltros(i, TextoSinal)) continue;
      RegistraSinal(i, TipoStop, TextoSinal);
    }
    return std::move(r_);
  }

 private:
  static inline const std::array<std::vector<uint8_t>, 4> kSemEstados{};
  static inline const std::array<std::vector<std::string>, 4> kSemRegistros{};

  int Estado(int k, int i) const {
    const auto& v = estados_[static_cast<size_t>(k)];
    return static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
  }
  bool TemSinal(int k, bool venda, int i) const {
    if (k < 0) return false;
    const DatasDoEstudo& d = datas_[static_cast<size_t>(k)];
    const auto& conjunto = venda ? d.venda : d.compra;
    return conjunto.count(s_.Data[static_cast<size_t>(i)]) != 0;
  }
  bool Concordam(const std::vector<int>& grupo, int lado, int i) const {
    if (grupo.empty()) return false;
    for (int k : grupo)
      if (Estado(k, i) != lado) return false;
    return true;
  }
  // The new-bar rule over the pass's own signals.
  bool EsperaNovaBarra(int i) const {
    if (i < n_ - 2 || !cfg_.AlarmeNewBar) return false;
    if (ultimoLado_.empty()) return true;
    return RegraNovaBarra(ultimoLado_ == (CV_ == 0 ? "Comp" : "Vend"), ultimaData_ == s_.Data[static_cast<size_t>(n_)],
                          cfg_.AlarmeNewBarEntr);
  }
  size_t Dia(int i) const { return static_cast<size_t>(s_.dia[static_cast<size_t>(i)]); }

  // A bar outside the day's blocks and limits or outside the chosen dates
  // (a position still open runs on past the end).
  bool ForaDoPasse(int i) const {
    const auto b = static_cast<size_t>(i);
    const int d = s_.dia[b];
    if (d < 0) return true;
    const auto dd = static_cast<size_t>(d);
    if (r_.BloqueioDia[dd] != 0 && r_.BloqueioDia[dd] < i) return true;
    if (cfg_.filtros.OperDia && r_.OperacoesDia[dd] >= cfg_.filtros.OperDiaN) return true;
    if (cfg_.booData) {
      const int64_t t = s_.amdhm[b];
      const bool aberta = (CV_ == 0 && EstaComprado_) || (CV_ == 1 && EstaVendido_);
      if (!(t > fim_ && aberta) && (t < inicio_ || t > fim_)) return true;
    }
    return false;
  }

  // A side's lock ends once one of its studies leaves the state that set it.
  void ComecaBarra(int i) {
    SinalBarra_ = false;
    PrecoSinal_.reset();
    stop_ = {};
    for (int k = 0; TravaCompra_ && k < 4; ++k)
      if (m_.MascaraCompra[static_cast<size_t>(k)] == 1 && Estado(k, i) != 0) TravaCompra_ = false;
    for (int k = 0; TravaVenda_ && k < 4; ++k)
      if (m_.MascaraVenda[static_cast<size_t>(k)] == 1 && Estado(k, i) != 1) TravaVenda_ = false;
  }

  void Compra() {
    EstaComprado_ = true;
    EstaVendido_ = false;
    TravaCompra_ = true;
    SinalBarra_ = true;
  }
  void Venda() {
    EstaComprado_ = false;
    EstaVendido_ = true;
    TravaVenda_ = true;
    SinalBarra_ = true;
  }

  // The stop rules of the open position, from the entry of the last
  // transition; the exit is priced by the rule that fired.
  bool TestaStops(bool vendido, int i) {
    if (!st_.booStop) return false;
    double E = ValorEntrada_;
    if (!r_.ListaSinaisX.empty()) {
      const LeituraRegistroSinal l = LePrecoRegistro(r_.ListaSinaisX.back());
      if (l.ok) E = l.preco;
    }
    BarraDoStop barra{serie_.Abert(i), serie_.Max(i), serie_.Min(i), i > 1, 0, 0};
    if (barra.temAnterior) barra.maxAnterior = serie_.Max(i - 1), barra.minAnterior = serie_.Min(i - 1);
    stop_ = AvaliaStopsSaida(st_, {vendido, E, true, r_.ResultadoDia[Dia(i)], i - BarraEntrada_}, barra);
    if (stop_.resultado == ResultadoStop::Nenhum) return false;
    Estopa_ = true;
    ValorEntrada_ = stop_.preco;
    return true;
  }

  // The bar's transition: the first rule whose condition holds.
  void Transicao(int i) {
    if (i < n_ && (CV_ == 0 || (CV_ == 1 && !cfg_.Unico))) {
      if (MVendX_ == 1 && EstaComprado_ && !Estopa_ && !TravaVenda_) {
        if (TemSinal(estudoVenda_, true, i)) return Venda();
      } else if (MCompX_ == 1 && !EstaComprado_ && !TravaCompra_) {
        if (TemSinal(estudoCompra_, false, i)) return Compra();
      } else if (MCompX_ >= 2 && MCompX_ <= 4 && !EstaComprado_ && !TravaCompra_) {
        if (Concordam(grupoCompra_, 0, i)) return Compra();
      }
    }
    if (CV_ == 0 && EstaComprado_ && TestaStops(false, i)) return Venda();
    if (i < n_ && (CV_ == 1 || (CV_ == 0 && !cfg_.Unico))) {
      if (MCompX_ == 1 && EstaVendido_ && !Estopa_ && !TravaCompra_) {
        if (TemSinal(estudoCompra_, false, i)) return Compra();
      } else if (MVendX_ == 1 && !EstaVendido_ && !TravaVenda_) {
        if (TemSinal(estudoVenda_, true, i)) return Venda();
      } else if (MVendX_ >= 2 && MVendX_ <= 4 && !EstaVendido_ && !TravaVenda_) {
        if (Concordam(grupoVenda_, 1, i)) return Venda();
      }
    }
    if (CV_ == 1 && EstaVendido_ && TestaStops(true, i)) return Compra();
    if (cfg_.filtros.booDayTrade && !ultimoLado_.empty() && !Estopa_ && s_.fechamentoDayTrade[static_cast<size_t>(i)]) {
      bool fecha = false;
      if (CV_ == 0 && EstaComprado_ && ultimoLado_ == "Comp") {
        EstaComprado_ = false;
        EstaVendido_ = true;
        fecha = true;
      } else if (CV_ == 1 && EstaVendido_ && ultimoLado_ == "Vend") {
        EstaComprado_ = true;
        EstaVendido_ = false;
        fecha = true;
      }
      if (fecha) {
        SinalBarra_ = true;
        PrecoAbertura_ = true;
        PrecoSinal_ = serie_.Abert(i);
        ValorEntrada_ = 0;
      }
    }
  }

  // Nothing opens on the day-trade close; what closes there closes at the
  // bar's open.
  void FechaNoDayTrade(int i) {
    if (!(cfg_.filtros.booDayTrade && SinalBarra_ && s_.fechamentoDayTrade[static_cast<size_t>(i)])) return;
    PrecoAbertura_ = true;
    PrecoSinal_ = serie_.Abert(i);
    if (CV_ == 0 && EstaComprado_) {
      TravaCompra_ = EstaComprado_ = EstaVendido_ = SinalBarra_ = false;
      ValorEntrada_ = 0;
    } else if (CV_ == 1 && EstaVendido_) {
      TravaVenda_ = EstaVendido_ = EstaComprado_ = SinalBarra_ = false;
      ValorEntrada_ = 0;
    }
  }

  // A transition's price (the close, or the open it was given) and the
  // colour of the position's side.
  void PrecificaSinal(int i) {
    const bool aberta = (CV_ == 0 && EstaComprado_) || (CV_ == 1 && EstaVendido_);
    if (SinalBarra_) {
      if (!PrecoSinal_) PrecoSinal_ = serie_.Fech(i);
      if (PrecoAbertura_)
        PrecoAbertura_ = false;
      else
        PrecoSinal_ = serie_.Fech(i);
      if (aberta) ValorEntrada_ = *PrecoSinal_;
    }
    if (CV_ == 0) CorSinal_ = EstaVendido_ ? kCorSinalContra : kCorSinalAFavor;
    if (CV_ == 1) CorSinal_ = EstaVendido_ ? kCorSinalAFavor : kCorSinalContra;
  }

  // A stop closed the position: the stop's price and kind; a daily limit
  // blocks the rest of the day.
  ResultadoStop AplicaStop(int i) {
    ResultadoStop TipoStop = ResultadoStop::Nenhum;
    if (Estopa_) {
      if (stop_.resultado != ResultadoStop::Nenhum) {
        PrecoSinal_ = stop_.preco;
        TipoStop = stop_.resultado;
        if (stop_.travaDia) r_.BloqueioDia[Dia(i)] = i;
      }
      ValorEntrada_ = 0;
    }
    return TipoStop;
  }

  // The price on the tick, a repeat of the last side dropped, an entry the
  // filters refuse marked grey; true when a transition is left to record.
  bool PassaFiltros(int i, std::string& TextoSinal) {
    const auto b = static_cast<size_t>(i);
    const size_t dd = Dia(i);
    if (PrecoSinal_) PrecoSinal_ = PrecoNoTick(indice_, dolar_, *PrecoSinal_);
    if (SinalBarra_ && ((ultimoLado_ == "Vend" && EstaVendido_) || (ultimoLado_ == "Comp" && EstaComprado_)))
      SinalBarra_ = EstaComprado_ = EstaVendido_ = false;
    if (SinalBarra_) TextoSinal = TextoRegistroSinal(!EstaComprado_, s_.Data[b], Estopa_, *PrecoSinal_);
    const bool ehEntrada = SinalBarra_ && ((CV_ == 0 && !EstaVendido_) || (CV_ == 1 && EstaVendido_));
    if (ehEntrada && EntradaFiltrada(cfg_, s_.Data[b], s_.semana[b])) {
      bool& meu = EstaVendido_ ? FiltroMarcadoVenda_ : FiltroMarcadoCompra_;
      bool& outro = EstaVendido_ ? FiltroMarcadoCompra_ : FiltroMarcadoVenda_;
      if (!meu) {
        meu = true;
        outro = false;
        ++r_.OperacoesDia[dd];
        r_.marcadores.push_back({3, EstaVendido_, kCorFiltrada, i, false, kEntradaFiltrada});
      }
      return false;
    }
    if (ValorEntrada_ == 0) Estopa_ = false;
    if (!SinalBarra_) return false;
    // Only a transition that got past the filters re-arms its side's grey
    // mark: a run of filtered entries shows one.
    (EstaComprado_ ? FiltroMarcadoCompra_ : FiltroMarcadoVenda_) = false;
    return true;
  }

  // The transition as a mark, a signal and, on an exit, a closed operation
  // with the day's result and limits; the newest bars also act.
  void RegistraSinal(int i, ResultadoStop TipoStop, const std::string& TextoSinal) {
    const auto b = static_cast<size_t>(i);
    const int d = s_.dia[b];
    const size_t dd = Dia(i);
    const bool vendaX = !EstaComprado_;
    const double p = *PrecoSinal_;
    const long long centavos = static_cast<long long>(std::nearbyint(p * 100));
    MarcadorSinal mk{3, vendaX, CorSinal_, i, false, {}};
    mk.execucao = true;
    mk.saidaStop = st_.booStop;
    mk.resultadoStop = TipoStop;
    mk.precoCentavos = centavos;
    r_.marcadores.push_back(mk);
    r_.RbtFlecha = Arredonda2(p);
    r_.RbtFlechaN = i;

    r_.ListaSinaisX.push_back(TextoSinal);
    SinalExecutado sx;
    sx.tipo = vendaX ? TipoSinalExecutado::Venda : TipoSinalExecutado::Compra;
    sx.barra = i;
    sx.data = s_.Data[b];
    sx.precoCentavos = centavos;
    sx.imediato = vendaX == (CV_ == 0) && (TipoStop != ResultadoStop::Nenhum || cfg_.AlarmeNewBarEntr ||
                                            (cfg_.filtros.booDayTrade && s_.fechamentoDayTrade[b]));
    r_.SinaisEstrategia += ItemListaSinais(sx);
    r_.sinais.push_back(sx);
    ultimoLado_ = vendaX ? "Vend" : "Comp";
    ultimaData_ = s_.Data[b];

    if (vendaX == (CV_ != 0)) {
      BarraEntrada_ = i;
      entrada_ = EntradaDaLista(serie_, i, CV_ != 0, p, cfg_.AlarmeNewBar);
      PrecoEntradaDia_[dd] = p;
    } else {
      FechaOperacao(i, p, sx.imediato);
    }

    // The newest bars act: the last one, or the one before it on the same
    // day, once the signal is due.
    const bool R = EsperaNovaBarra(i);
    const bool ultimaSessao = cfg_.filtros.booDayTrade && s_.fechamentoDayTrade[b];
    const bool recente = i == n_ || (i == n_ - 1 && d == s_.dia[static_cast<size_t>(n_)]);
    if (recente && (!R || !cfg_.AlarmeNewBar || TipoStop != ResultadoStop::Nenhum || ultimaSessao))
      r_.execucoes.push_back({!vendaX, i, R && (TipoStop != ResultadoStop::Nenhum || ultimaSessao), Arredonda2(p)});
  }

  // imediato: the exit fills on its own bar even when signals fire on the
  // next one (the back-test reads the same flag).
  void FechaOperacao(int i, double p, bool imediato) {
    const size_t dd = Dia(i);
    ++r_.OperacoesDia[dd];
    if (registrosMLP_)
      for (std::string& reg : RegistrosDaOperacao(serie_, s_.amdhm, entrada_, i, p,
                                                  cfg_.AlarmeNewBar && !imediato))
        r_.RegistrosMLP.push_back(std::move(reg));
    // An exit on a later day than its entry counts against its own entry
    // price, on the exit's day.
    r_.ResultadoDia[dd] += CV_ == 0 ? p - entrada_.preco : entrada_.preco - p;
    const double X = r_.ResultadoDia[dd];
    const double medida = st_.booStopPR ? X : (p != 0 ? X * 100 / p : 0);
    if (st_.booStopDiarioL && st_.booStopL && medida <= -st_.StopDiario1) r_.BloqueioDia[dd] = i;
    if (st_.booStopDiarioG && st_.booStopG && medida >= st_.StopDiario0) r_.BloqueioDia[dd] = i;
  }

  const SeriePasse& s_;
  const ConfiguracaoPasse& cfg_;
  const MascarasEstrategia& m_;
  const RegrasStop& st_;
  const SerieBarras& serie_;
  const int n_;
  const int CV_;
  const bool registrosMLP_;
  const std::array<std::vector<uint8_t>, 4>& estados_;
  std::array<DatasDoEstudo, 4> datas_;
  const int estudoCompra_, estudoVenda_;
  const int MCompX_, MVendX_;
  const std::vector<int> grupoCompra_, grupoVenda_;
  const int64_t inicio_, fim_;
  bool indice_ = false, dolar_ = false;
  ResultadoPasseCombinado r_;
  std::vector<double> PrecoEntradaDia_;

  bool EstaComprado_, EstaVendido_;
  bool TravaCompra_ = false, TravaVenda_ = false, PrecoAbertura_ = false, Estopa_ = false;
  bool FiltroMarcadoCompra_ = false, FiltroMarcadoVenda_ = false;
  double ValorEntrada_ = 0;
  Cor CorSinal_ = kCorSinalContra;
  int BarraEntrada_ = 0;
  EntradaListaOperacoes entrada_;
  // The last recorded signal's side ("Comp"/"Vend") and date: the repeat
  // test, the day-trade close and the new-bar rule read it.
  std::string ultimoLado_, ultimaData_;
  SaidaDoStop stop_;
  // The bar's own: a transition, and its price when it has one.
  bool SinalBarra_ = false;
  std::optional<double> PrecoSinal_;
};

}  // namespace

bool EntradaFiltrada(const ConfiguracaoPasse& cfg, const std::string& data, int semana) {
  const FiltrosEstrategia& f = cfg.filtros;
  const std::string* listas[] = {&f.SemanasFiltradas, &f.HorasFiltradas, &f.HoraMinsFiltradas, &f.MinutosFiltradas,
                                 &f.DiasFiltradas};
  for (size_t f = 0; f < 5; ++f)
    for (const std::string& item : ItensFiltro(*listas[f]))
      if (CasaFiltro(f, item, data, semana)) return true;
  return false;
}

ResultadoPasseCombinado ProcessaStratX(const SeriePasse& s, const ConfiguracaoPasse& cfg,
                                       const EstudosDoPasse& estudos, bool registrosMLP) {
  return PasseStratX(s, cfg, estudos, registrosMLP).Roda();
}

}  // namespace qv
