#include "strategy/execucao/passe_combinado.h"

#include "chart/carga/sinais_janela.h"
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

}  // namespace

bool EntradaFiltrada(const ConfiguracaoPasse& cfg, const std::string& data, int semana) {
  const std::string* listas[] = {&cfg.SemanasFiltradas, &cfg.HorasFiltradas, &cfg.HoraMinsFiltradas,
                                 &cfg.MinutosFiltradas, &cfg.DiasFiltradas};
  for (size_t f = 0; f < 5; ++f)
    for (const std::string& item : ItensFiltro(*listas[f]))
      if (CasaFiltro(f, item, data, semana)) return true;
  return false;
}

ResultadoPasseCombinado ProcessaStratX(const SeriePasse& s, const ConfiguracaoPasse& cfg,
                                       const EstudosDoPasse& estudos, bool registrosMLP) {
  ResultadoPasseCombinado r;
  const SerieBarras& serie = *s.serie;
  const int n = s.n;
  const MascarasEstrategia& m = cfg.mascaras;
  const RegrasStop& st = cfg.stops;
  const int CV = cfg.CV;
  const auto dias = static_cast<size_t>(s.numDias);
  r.BloqueioDia.assign(dias, 0);
  r.OperacoesDia.assign(dias, 0);
  r.ResultadoDia.assign(dias, 0.0);
  std::vector<double> PrecoEntradaDia(dias, 0.0);

  static const std::array<std::vector<uint8_t>, 4> kSemEstados;
  static const std::array<std::vector<std::string>, 4> kSemRegistros;
  const auto& estados = estudos.estados ? *estudos.estados : kSemEstados;
  const auto& registros = estudos.registros ? *estudos.registros : kSemRegistros;
  std::array<DatasDoEstudo, 4> datas;
  for (size_t k = 0; k < 4; ++k) datas[k] = DatasDosRegistros(registros[k]);
  auto estado = [&](int k, int i) -> int {
    const auto& v = estados[static_cast<size_t>(k)];
    return static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
  };
  auto temSinal = [&](int k, bool venda, int i) {
    if (k < 0) return false;
    const DatasDoEstudo& d = datas[static_cast<size_t>(k)];
    const auto& conjunto = venda ? d.venda : d.compra;
    return conjunto.count(s.Data[static_cast<size_t>(i)]) != 0;
  };
  const int estudoCompra = PrimeiroNaMascara(m.MascaraCompra);
  const int estudoVenda = PrimeiroNaMascara(m.MascaraVenda);
  const int MCompX = m.NumEstratCompra, MVendX = m.NumEstratVenda;
  const std::vector<int> grupoCompra = MCompX >= 2 && MCompX <= 4 ? GrupoDoLado(m.MascaraCompra, MCompX) : std::vector<int>{};
  const std::vector<int> grupoVenda = MVendX >= 2 && MVendX <= 4 ? GrupoDoLado(m.MascaraVenda, MVendX) : std::vector<int>{};
  auto concordam = [&](const std::vector<int>& grupo, int lado, int i) {
    if (grupo.empty()) return false;
    for (int k : grupo)
      if (estado(k, i) != lado) return false;
    return true;
  };
  const bool bmf = Contem(cfg.titulo, "(BMF)");
  const std::string_view sim = cfg.simbolo;
  const bool indice = bmf && (sim.starts_with("IND") || sim.starts_with("WIN"));
  const bool dolar = bmf && (sim.starts_with("DOL") || sim.starts_with("WDO"));

  bool EstaComprado = CV != 0, EstaVendido = CV == 0;
  bool TravaCompra = false, TravaVenda = false, PrecoAbertura = false, Estopa = false;
  bool FiltroMarcadoCompra = false, FiltroMarcadoVenda = false;
  double ValorEntrada = 0;
  Cor CorSinal = kCorSinalContra;
  int BarraEntrada = 0;
  EntradaListaOperacoes entrada;
  // The last recorded signal's side ("Comp"/"Vend") and date: the repeat
  // test, the day-trade close and the new-bar rule read it.
  std::string ultimoLado, ultimaData;
  SaidaDoStop stop;

  // The new-bar rule over the pass's own signals.
  auto esperaNovaBarra = [&](int i) {
    if (i < n - 2 || !cfg.AlarmeNewBar) return false;
    if (ultimoLado.empty()) return true;
    return RegraNovaBarra(ultimoLado == (CV == 0 ? "Comp" : "Vend"), ultimaData == s.Data[static_cast<size_t>(n)],
                          cfg.AlarmeNewBarEntr);
  };
  const int64_t inicio = static_cast<int64_t>(cfg.DataEst) * 10000;
  const int64_t fim = cfg.DataEstF > 0 ? static_cast<int64_t>(cfg.DataEstF) * 10000 + 9999 : INT64_MAX;

  for (int i = 1; i <= n; ++i) {
    const auto b = static_cast<size_t>(i);
    const int d = s.dia[b];
    if (d < 0) continue;
    const auto dd = static_cast<size_t>(d);
    if (r.BloqueioDia[dd] != 0 && r.BloqueioDia[dd] < i) continue;
    if (cfg.OperDia && r.OperacoesDia[dd] >= cfg.OperDiaN) continue;
    if (cfg.booData) {
      const int64_t t = s.amdhm[b];
      const bool aberta = (CV == 0 && EstaComprado) || (CV == 1 && EstaVendido);
      if (!(t > fim && aberta) && (t < inicio || t > fim)) continue;
    }

    bool SinalBarra = false;
    std::optional<double> PrecoSinal;
    stop = {};
    for (int k = 0; TravaCompra && k < 4; ++k)
      if (m.MascaraCompra[static_cast<size_t>(k)] == 1 && estado(k, i) != 0) TravaCompra = false;
    for (int k = 0; TravaVenda && k < 4; ++k)
      if (m.MascaraVenda[static_cast<size_t>(k)] == 1 && estado(k, i) != 1) TravaVenda = false;

    auto compra = [&] {
      EstaComprado = true;
      EstaVendido = false;
      TravaCompra = true;
      SinalBarra = true;
    };
    auto venda = [&] {
      EstaComprado = false;
      EstaVendido = true;
      TravaVenda = true;
      SinalBarra = true;
    };
    // The stop rules of the open position, from the entry of the last
    // transition; the exit is priced by the rule that fired.
    auto testaStops = [&](bool vendido) {
      if (!st.booStop) return false;
      double E = ValorEntrada;
      if (!r.ListaSinaisX.empty()) {
        const LeituraRegistroSinal l = LePrecoRegistro(r.ListaSinaisX.back());
        if (l.ok) E = l.preco;
      }
      BarraDoStop barra{serie.Abert(i), serie.Max(i), serie.Min(i), i > 1, 0, 0};
      if (barra.temAnterior) barra.maxAnterior = serie.Max(i - 1), barra.minAnterior = serie.Min(i - 1);
      stop = AvaliaStopsSaida(st, {vendido, E, true, r.ResultadoDia[dd], i - BarraEntrada}, barra);
      if (stop.resultado == ResultadoStop::Nenhum) return false;
      Estopa = true;
      ValorEntrada = stop.preco;
      return true;
    };

    // The bar's transition: the first rule whose condition holds.
    [&] {
      if (i < n && (CV == 0 || (CV == 1 && !cfg.Unico))) {
        if (MVendX == 1 && EstaComprado && !Estopa && !TravaVenda) {
          if (temSinal(estudoVenda, true, i)) return venda();
        } else if (MCompX == 1 && !EstaComprado && !TravaCompra) {
          if (temSinal(estudoCompra, false, i)) return compra();
        } else if (MCompX >= 2 && MCompX <= 4 && !EstaComprado && !TravaCompra) {
          if (concordam(grupoCompra, 0, i)) return compra();
        }
      }
      if (CV == 0 && EstaComprado && testaStops(false)) return venda();
      if (i < n && (CV == 1 || (CV == 0 && !cfg.Unico))) {
        if (MCompX == 1 && EstaVendido && !Estopa && !TravaCompra) {
          if (temSinal(estudoCompra, false, i)) return compra();
        } else if (MVendX == 1 && !EstaVendido && !TravaVenda) {
          if (temSinal(estudoVenda, true, i)) return venda();
        } else if (MVendX >= 2 && MVendX <= 4 && !EstaVendido && !TravaVenda) {
          if (concordam(grupoVenda, 1, i)) return venda();
        }
      }
      if (CV == 1 && EstaVendido && testaStops(true)) return compra();
      if (cfg.booDayTrade && !ultimoLado.empty() && !Estopa && s.fechamentoDayTrade[b]) {
        bool fecha = false;
        if (CV == 0 && EstaComprado && ultimoLado == "Comp") {
          EstaComprado = false;
          EstaVendido = true;
          fecha = true;
        } else if (CV == 1 && EstaVendido && ultimoLado == "Vend") {
          EstaComprado = true;
          EstaVendido = false;
          fecha = true;
        }
        if (fecha) {
          SinalBarra = true;
          PrecoAbertura = true;
          PrecoSinal = serie.Abert(i);
          ValorEntrada = 0;
        }
      }
    }();

    // Nothing opens on the day-trade close; what closes there closes at the
    // bar's open.
    if (cfg.booDayTrade && SinalBarra && s.fechamentoDayTrade[b]) {
      PrecoAbertura = true;
      PrecoSinal = serie.Abert(i);
      if (CV == 0 && EstaComprado) {
        TravaCompra = EstaComprado = EstaVendido = SinalBarra = false;
        ValorEntrada = 0;
      } else if (CV == 1 && EstaVendido) {
        TravaVenda = EstaVendido = EstaComprado = SinalBarra = false;
        ValorEntrada = 0;
      }
    }
    const bool aberta = (CV == 0 && EstaComprado) || (CV == 1 && EstaVendido);
    if (SinalBarra) {
      if (!PrecoSinal) PrecoSinal = serie.Fech(i);
      if (PrecoAbertura)
        PrecoAbertura = false;
      else
        PrecoSinal = serie.Fech(i);
      if (aberta) ValorEntrada = *PrecoSinal;
    }
    if (CV == 0) CorSinal = EstaVendido ? kCorSinalContra : kCorSinalAFavor;
    if (CV == 1) CorSinal = EstaVendido ? kCorSinalAFavor : kCorSinalContra;

    // A stop closed the position: the stop's price and kind; a daily limit
    // blocks the rest of the day.
    ResultadoStop TipoStop = ResultadoStop::Nenhum;
    if (Estopa) {
      if (stop.resultado != ResultadoStop::Nenhum) {
        PrecoSinal = stop.preco;
        TipoStop = stop.resultado;
        if (stop.travaDia) r.BloqueioDia[dd] = i;
      }
      ValorEntrada = 0;
    }
    if (i == n && esperaNovaBarra(i) && TipoStop == ResultadoStop::Nenhum &&
        !(s.fechamentoDayTrade[static_cast<size_t>(n)] && cfg.booDayTrade)) {
      r.esperaBarraNova = true;
      break;
    }

    if (PrecoSinal) PrecoSinal = PrecoNoTick(indice, dolar, *PrecoSinal);
    if (SinalBarra && ((ultimoLado == "Vend" && EstaVendido) || (ultimoLado == "Comp" && EstaComprado)))
      SinalBarra = EstaComprado = EstaVendido = false;
    std::string TextoSinal;
    if (SinalBarra) TextoSinal = TextoRegistroSinal(!EstaComprado, s.Data[b], Estopa, *PrecoSinal);
    const bool ehEntrada = SinalBarra && ((CV == 0 && !EstaVendido) || (CV == 1 && EstaVendido));
    if (ehEntrada && EntradaFiltrada(cfg, s.Data[b], s.semana[b])) {
      bool& meu = EstaVendido ? FiltroMarcadoVenda : FiltroMarcadoCompra;
      bool& outro = EstaVendido ? FiltroMarcadoCompra : FiltroMarcadoVenda;
      if (!meu) {
        meu = true;
        outro = false;
        ++r.OperacoesDia[dd];
        r.marcadores.push_back({3, EstaVendido, kCorFiltrada, i, false, kEntradaFiltrada});
      }
      continue;
    }
    if (ValorEntrada == 0) Estopa = false;
    if (!SinalBarra) continue;
    // Only a transition that got past the filters re-arms its side's grey
    // mark: a run of filtered entries shows one.
    (EstaComprado ? FiltroMarcadoCompra : FiltroMarcadoVenda) = false;

    const bool vendaX = !EstaComprado;
    const double p = *PrecoSinal;
    const long long centavos = static_cast<long long>(std::nearbyint(p * 100));
    MarcadorSinal mk{3, vendaX, CorSinal, i, false, {}};
    mk.execucao = true;
    mk.saidaStop = st.booStop;
    mk.resultadoStop = TipoStop;
    mk.precoCentavos = centavos;
    r.marcadores.push_back(mk);
    r.RbtFlecha = Arredonda2(p);
    r.RbtFlechaN = i;

    r.ListaSinaisX.push_back(TextoSinal);
    SinalExecutado sx;
    sx.tipo = vendaX ? TipoSinalExecutado::Venda : TipoSinalExecutado::Compra;
    sx.barra = i;
    sx.data = s.Data[b];
    sx.precoCentavos = centavos;
    r.SinaisEstrategia += ItemListaSinais(sx);
    r.sinais.push_back(sx);
    ultimoLado = vendaX ? "Vend" : "Comp";
    ultimaData = s.Data[b];

    if (vendaX == (CV != 0)) {
      BarraEntrada = i;
      entrada = EntradaDaLista(serie, i, CV != 0, p, cfg.AlarmeNewBar);
      PrecoEntradaDia[dd] = p;
    } else {
      ++r.OperacoesDia[dd];
      if (registrosMLP)
        for (std::string& reg : RegistrosDaOperacao(serie, s.amdhm, entrada, i, p,
                                                    !cfg.AlarmeNewBar || cfg.AlarmeNewBarEntr))
          r.RegistrosMLP.push_back(std::move(reg));
      // An exit on a later day than its entry counts against its own entry
      // price, on the exit's day.
      r.ResultadoDia[dd] += CV == 0 ? p - entrada.preco : entrada.preco - p;
      const double X = r.ResultadoDia[dd];
      const double medida = st.booStopPR ? X : (p != 0 ? X * 100 / p : 0);
      if (st.booStopDiarioL && st.booStopL && medida <= -st.StopDiario1) r.BloqueioDia[dd] = i;
      if (st.booStopDiarioG && st.booStopG && medida >= st.StopDiario0) r.BloqueioDia[dd] = i;
    }

    // The newest bars act: the last one, or the one before it on the same
    // day, once the signal is due.
    const bool R = esperaNovaBarra(i);
    const bool ultimaSessao = cfg.booDayTrade && s.fechamentoDayTrade[b];
    const bool recente = i == n || (i == n - 1 && d == s.dia[static_cast<size_t>(n)]);
    if (recente && (!R || !cfg.AlarmeNewBar || TipoStop != ResultadoStop::Nenhum || ultimaSessao))
      r.execucoes.push_back({!vendaX, i, R && (TipoStop != ResultadoStop::Nenhum || ultimaSessao), Arredonda2(p)});
  }
  return r;
}

}  // namespace qv
