#include "strategy/signals/passe_sinais.h"

#include "strategy/backtest/arredondamento_em_linha.h"
#include "strategy/estado_acoes_janela.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/execucao/registro_sinal.h"
#include "strategy/execucao/stops_saida.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace qv {

namespace {

constexpr int kCompra = static_cast<int>(TipoSinalBarra::Compra);
constexpr int kVenda = static_cast<int>(TipoSinalBarra::Venda);
constexpr int kZera = static_cast<int>(TipoSinalBarra::Zera);

// Halves to the even neighbour, as the stop rules and the list round.
double Arredonda2(double v) { return InteiroParEmLinha(v * 100) / 100; }

// PrecoNoTick's body, in the line of the price of every executed signal.
[[gnu::always_inline]] inline double NoTick(bool indice, bool dolar, double preco) {
  // Futures ticks round halves away from zero.
  if (indice) return std::round(preco / 5) * 5;
  if (dolar) return std::round(10 * preco / 5) * 0.5;
  return Arredonda2(preco);
}

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

}  // namespace

std::vector<std::string> ItensFiltro(std::string_view lista) {
  std::vector<std::string> itens;
  size_t i = 0;
  for (size_t fim; (fim = lista.find('-', i)) != std::string_view::npos; i = fim + 1)
    itens.emplace_back(lista.substr(i, fim - i));
  return itens;
}

bool CasaFiltro(size_t lista, const std::string& item, const std::string& data, int semana) {
  switch (lista) {
    case 0: return semana >= 0 && item == std::to_string(semana);
    case 1: return Contem(data, item + ":");
    case 2: return item.size() >= 2 && Contem(data, item.substr(0, 2) + ":" + item.substr(item.size() - 2));
    case 3: return Contem(data, ":" + item);
    default: return data.substr(0, 2) == item;
  }
}

double PrecoNoTick(bool indice, bool dolar, double preco) { return NoTick(indice, dolar, preco); }

SeriePasse PreparaSeriePasse(const SerieBarras& serie, const SessaoPregao& sessao) {
  SeriePasse p;
  p.serie = &serie;
  p.n = serie.n();
  const auto tamanho = static_cast<size_t>(p.n) + 2;
  p.Data.assign(tamanho, std::string());
  p.dia.assign(tamanho, -1);
  p.amdhm.assign(tamanho, 0);
  p.semana.assign(tamanho, -1);
  p.fechamentoDayTrade.assign(tamanho, 0);
  // Days numbered in the order they first appear. The series ascends, so
  // a bar's day is the last one seen or a new one past it; only a day seen
  // earlier than that, which an ascending series never has, is looked up.
  std::unordered_map<int32_t, int> dias;
  std::vector<int32_t> ordem;  // the days seen, by number
  int32_t ultimo = 0;          // the latest day seen and its number
  int numeroUltimo = -1;
  for (int k = 1; k <= p.n; ++k) {
    const auto idx = static_cast<size_t>(k);
    p.Data[idx] = serie.Data(k);
    const int32_t d = serie.Dia(k);
    if (DataBarraValida(d)) {
      int numero;
      if (numeroUltimo >= 0 && d == ultimo) {
        numero = numeroUltimo;
      } else if (dias.empty() && (numeroUltimo < 0 || d > ultimo)) {
        numero = p.numDias++;
        ordem.push_back(d);
        ultimo = d;
        numeroUltimo = numero;
      } else {
        if (dias.empty())
          for (size_t n = 0; n < ordem.size(); ++n) dias.emplace(ordem[n], static_cast<int>(n));
        auto [it, novo] = dias.try_emplace(d, p.numDias);
        if (novo) ++p.numDias;
        numero = it->second;
        if (d > ultimo) ultimo = d, numeroUltimo = numero;
      }
      p.dia[idx] = numero;
      p.semana[idx] = static_cast<int8_t>(DiaSemanaDoDia(d));
    }
    p.amdhm[idx] = static_cast<int64_t>(d) * 10000 + serie.Hora(k) / 100;
    // The bar's own date stands for the next one: the close comes from the
    // session clock alone, never from a bar that had not happened yet.
    p.fechamentoDayTrade[idx] =
        serie.TemHora(k) && HorarioPregaoBMF(p.Data[idx], p.Data[idx], sessao) ? 1 : 0;
  }
  return p;
}

void EstadoPasseSinais::Inicia(const SeriePasse& serie) {
  const auto barras = static_cast<size_t>(serie.n) + 2;
  for (size_t p = 0; p < TipoSinal.size(); ++p) {
    if (TipoSinal[p].size() != barras || tiposEscritos[p]) TipoSinal[p].assign(barras, 0);
    tiposEscritos[p] = false;
  }
  PrecoSinal.assign(barras, 0.0);
  const auto dias = static_cast<size_t>(serie.numDias);
  if (TravaDia.size() == dias && ResultadoDia.size() == dias && ContaOperDia.size() == dias) {
    for (const int d : diasEscritos) {
      const auto k = static_cast<size_t>(d);
      TravaDia[k] = 0;
      ResultadoDia[k] = 0.0;
      ContaOperDia[k] = 0;
    }
  } else {
    TravaDia.assign(dias, 0);
    ResultadoDia.assign(dias, 0.0);
    ContaOperDia.assign(dias, 0);
  }
  diasEscritos.clear();
  corAnterior.fill(CorPainel::Nenhuma);
  PrecoEntradaPainel.fill(0);
  barraFaixa.fill(0);
  posicaoExecutada.fill(false);
  precoPosicao.fill(0);
  UltPrecoCompra = UltPrecoVenda = 0;
  BarraEntrada = 0;
  CompraTratada = VendaTratada = false;
  i = 0;
  sinais.clear();
  marcadores.clear();
  for (auto& r : RegistrosEstrat) {
    for (std::string& t : r) registrosLivres.push_back(std::move(t));
    r.clear();
  }
  RegistrosMLP.clear();
  entradaMLP = {};
  temRegistro.fill(false);
  ultimoRegistro.fill({});
}

void ServicoPasseSinais::GravaSinalMaster(int, bool, bool, double, int, TipoSinalBarra) {}
void ServicoPasseSinais::Executado(const SinalExecutado&, int, bool, bool, const SinalDevido*) {}

bool PasseSinais::EsperaNovaBarra(int barra) const {
  const int n = s_.n;
  if (barra < n - 2 || !cfg_.AlarmeNewBar) return false;
  if (e_.sinais.empty()) return true;
  const SinalExecutado& u = e_.sinais.back();
  const bool entrada = u.tipo == (cfg_.CV == 0 ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda);
  return RegraNovaBarra(entrada, u.data == s_.Data[static_cast<size_t>(n)], cfg_.AlarmeNewBarEntr);
}

PasseSinais::PasseSinais(const SeriePasse& serie, const ConfiguracaoPasse& cfg, ServicoPasseSinais& servico,
                         EstadoPasseSinais& estado)
    : s_(serie), cfg_(cfg), servico_(servico), e_(estado) {
  e_.Inicia(serie);
  const FiltrosEstrategia& listas = cfg.filtros;
  filtros_ = {ItensFiltro(listas.SemanasFiltradas), ItensFiltro(listas.HorasFiltradas),
              ItensFiltro(listas.HoraMinsFiltradas), ItensFiltro(listas.MinutosFiltradas),
              ItensFiltro(listas.DiasFiltradas)};
  for (const auto& f : filtros_) temFiltros_ = temFiltros_ || !f.empty();
  const MascarasEstrategia& m = cfg.mascaras;
  for (int k = 0; k < 4; ++k) {
    const auto p = static_cast<size_t>(k);
    recusa_[p] = CombinacaoRecusa(m, k);
    naEstrategia_[p] = PainelNaEstrategia(m, k);
    naLista_[p] = PainelUnicoNaLista(m, k);
    listaPossivel_ = listaPossivel_ || (m.MascaraCompra[p] == 1 && m.MascaraVenda[p] == 1);
  }
  listaPossivel_ = listaPossivel_ && cfg.filtros.booDayTrade && m.NumEstratCompra == 1 && m.NumEstratVenda == 1;
  varias_ = m.NumEstratCompra > 1 || m.NumEstratVenda > 1;
  umDeCada_ = m.NumEstratCompra == 1 && m.NumEstratVenda == 1;
  mesmasMascaras_ = true;
  for (size_t p = 0; p < 4; ++p) {
    soVenda_[p] = m.NumEstratVenda == 1 && m.MascaraVenda[p] == 1;
    soCompra_[p] = m.NumEstratCompra == 1 && m.MascaraCompra[p] == 1;
    ladosDiferem_[p] = m.MascaraCompra[p] != m.MascaraVenda[p];
    mesmasMascaras_ = mesmasMascaras_ && !ladosDiferem_[p];
  }
  saidaCombinada_ = (cfg.CV == 0 ? m.NumEstratCompra : m.NumEstratVenda) > 1;
  direto_ = cfg.Strat && !cfg.filtros.booDayTrade && !cfg.booData && !temFiltros_ && !varias_ && !listaPossivel_ &&
            !cfg.stops.booStop;
  const bool bmf = Contem(cfg.titulo, "(BMF)");
  const std::string_view sim = cfg.simbolo;
  indice_ = bmf && (sim.starts_with("IND") || sim.starts_with("WIN"));
  dolar_ = bmf && (sim.starts_with("DOL") || sim.starts_with("WDO"));
}




double PasseSinais::PrecoExecucao(int barra, double preco) const {
  if (preco > 0 && std::isfinite(preco)) return NoTick(indice_, dolar_, preco);
  const double fech = Arredonda2(s_.serie->Fech(barra));
  // A price already at the hundredth rounds to itself there: k / 100 times
  // 100 lies within two roundings, |k| x 2^-52, of the whole k, under half
  // a unit while |k| < 2^51. So the close's rounding is the only one, and a
  // signal of no price of its own (every one of most studies) skips the
  // second division and call; a close near that bound, a NaN or an
  // infinity still takes the second rounding.
  if (!indice_ && !dolar_ && std::fabs(fech) < 1e13) return fech;
  return NoTick(indice_, dolar_, fech);
}

void PasseSinais::MarcaSinalCompra(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop,
                                   double& preco) {
  MarcaLado(false, barra, painel, comprado, vendido, saidaStop, preco);
}

void PasseSinais::MarcaSinalVenda(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop,
                                  double& preco) {
  MarcaLado(true, barra, painel, comprado, vendido, saidaStop, preco);
}

void PasseSinais::MarcaSinalZera(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop,
                                 double& preco) {
  MarcaZeraPasso(barra, painel, comprado, vendido, saidaStop, preco);
}

// The buy and the sell routines are one routine with the sides exchanged:
// "meu" is the routine's own side (bought for the buy routine), "outro" the
// other one.
void PasseSinais::MarcaLado(bool venda, int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop,
                            double& preco) {
  e_.i = barra;
  if (!PainelValido(painel) || barra < 1 || barra > s_.n) return;
  const auto b = static_cast<size_t>(barra);
  const auto p = static_cast<size_t>(painel);
  // Each call sets the bar's price afresh: a price of one pane's study never
  // prices another pane's signal.
  e_.PrecoSinal[b] = PrecoDoEstudo(preco);
  if (DiaTravadoAntes(barra, barra)) return;
  const int kind = venda ? kVenda : kCompra;
  const CorPainel minhaCor = venda ? CorPainel::Venda : CorPainel::Compra;

  bool rejeitado = false;
  if (cfg_.Strat && recusa_[p]) {
    preco = 0;
    e_.PrecoSinal[b] = 0;
    rejeitado = true;
  }
  auto& tipos = e_.TipoSinal[p];
  e_.tiposEscritos[p] = true;
  tipos[b] = static_cast<uint8_t>(kind);
  if (tipos[b - 1] != kind) servico_.GravaSinalMaster(painel, comprado, vendido, preco, barra, static_cast<TipoSinalBarra>(kind));

  // The auxiliary panes start a run afresh after a day locked earlier.
  const CorPainel cor = painel < 3 && DiaTravadoAntes(barra - 1, barra - 1) ? CorPainel::Nenhuma : e_.corAnterior[p];

  [&] {
    if (!cfg_.Strat) return;
    // No position opens on a bar at whose close the day-trade position
    // would already have to be closed.
    bool semAbertura = false;
    if (direto_)
      (venda ? e_.CompraTratada : e_.VendaTratada) = false;
    else if (RegrasAntesDaAbertura(venda, barra, painel, comprado, vendido, preco, rejeitado, semAbertura))
      return;

    const int CV = cfg_.CV;
    bool& meu = venda ? vendido : comprado;
    bool& outro = venda ? comprado : vendido;
    const int ladoOperado = venda ? 1 : 0;
    const bool naEstrategia = naEstrategia_[p];
    if (naEstrategia && !meu && (CV == ladoOperado || (outro && !cfg_.Unico)) && cor != minhaCor) {
      const bool abre = CV == ladoOperado;
      if (abre && semAbertura) return;
      e_.PrecoEntradaPainel[p] = abre ? s_.serie->Fech(barra) : 0;
      meu = abre;
      outro = false;
      const Execucao r = ExecutaSinal(painel, saidaStop, venda, barra, preco);
      if (abre && r == Execucao::Recusado) {
        // A refused opening leaves the study flat: no exit will follow an
        // entry that never happened.
        meu = false;
        e_.PrecoEntradaPainel[p] = 0;
      }
      saidaStop = false;
      return;
    }

    if (naEstrategia && cfg_.stops.booStop) SaidaPorStop(barra, painel, comprado, vendido, saidaStop, preco);
  }();

  e_.corAnterior[p] = minhaCor;
  e_.barraFaixa[p] = barra;
}

// Out of the routine's line: the routine runs at every bar, these rules
// only when the strategy has them on.
[[gnu::noinline]] bool PasseSinais::RegrasAntesDaAbertura(bool venda, int barra, int painel, bool& comprado,
                                                          bool& vendido, double& preco, bool rejeitado,
                                                          bool& semAbertura) {
  const auto b = static_cast<size_t>(barra);
  const auto p = static_cast<size_t>(painel);
  const MascarasEstrategia& m = cfg_.mascaras;
  const int CV = cfg_.CV;
  bool& minhaTratada = venda ? e_.VendaTratada : e_.CompraTratada;
  bool& outraTratada = venda ? e_.CompraTratada : e_.VendaTratada;
  bool& meu = venda ? vendido : comprado;
  bool& outro = venda ? comprado : vendido;
  const int ladoOperado = venda ? 1 : 0;
  const bool fechamento = s_.fechamentoDayTrade[b] != 0;
  if (fechamento && LargaNoFechamento(barra, comprado, vendido, preco, true)) return true;
  if (!DentroDoPeriodo(barra, (CV == 0 && comprado) || (CV == 1 && vendido))) return true;

  if (ModoLista()) {
    if ((CV == 0 && comprado) || (CV == 1 && vendido)) {
      if (SaidaModoLista(barra, painel, comprado, vendido, preco, venda ? &e_.VendaTratada : &e_.CompraTratada))
        return true;
    } else if (fechamento && CV == ladoOperado) {
      // Nothing opens on the day-trade close.
      if (!venda) preco = s_.serie->Abert(barra);
      comprado = vendido = false;
      minhaTratada = true;
      return true;
    }
  }

  // Main mode.
  const auto& mascaraMinha = venda ? m.MascaraVenda : m.MascaraCompra;
  outraTratada = false;

  if (CV == ladoOperado && temFiltros_) {
    const std::string& data = s_.Data[b];
    const int8_t semana = s_.semana[b];
    for (size_t f = 0; f < filtros_.size(); ++f)
      for (const std::string& item : filtros_[f]) {
        if (!CasaFiltro(f, item, data, semana)) continue;
        if (mascaraMinha[p] == 1 && meu) {
          minhaTratada = true;
          continue;
        }
        const bool jaTratada = minhaTratada;
        minhaTratada = true;
        outraTratada = false;
        if (!jaTratada && !rejeitado && cfg_.listaMarcadores)
          e_.marcadores.push_back({3, venda, kCorFiltrada, barra, false, kEntradaFiltrada});
        return true;
      }
  }

  semAbertura = cfg_.filtros.booDayTrade && fechamento;

  if (varias_) {
    if (!meu && !semAbertura) {
      meu = true;
      outro = false;
      if (ExecutaSinal(painel, false, venda, barra, preco) == Execucao::Recusado) meu = false;
    }
    return true;
  }
  return false;
}

void PasseSinais::MarcaZeraPasso(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop,
                                 double& preco) {
  e_.i = barra;
  e_.CompraTratada = e_.VendaTratada = false;
  if (!PainelValido(painel) || barra < 1 || barra > s_.n) return;
  const auto b = static_cast<size_t>(barra);
  const auto p = static_cast<size_t>(painel);
  e_.PrecoSinal[b] = PrecoDoEstudo(preco);
  if (DiaTravadoAntes(barra, barra)) return;
  if (cfg_.Strat && preco > 0 && recusa_[p]) {
    preco = 0;
    e_.PrecoSinal[b] = 0;
  }
  auto& tipos = e_.TipoSinal[p];
  e_.tiposEscritos[p] = true;
  tipos[b] = static_cast<uint8_t>(kZera);
  if (tipos[b - 1] != kZera) servico_.GravaSinalMaster(painel, comprado, vendido, preco, barra, TipoSinalBarra::Zera);
  const CorPainel cor = e_.corAnterior[p];

  [&] {
    if (!cfg_.Strat) return;
    const int CV = cfg_.CV;
    if (s_.fechamentoDayTrade[b] && LargaNoFechamento(barra, comprado, vendido, preco, false)) return;
    if (!DentroDoPeriodo(barra, (CV == 0 && comprado) || (CV == 1 && vendido))) return;

    if (ModoLista() && ((CV == 0 && comprado) || (CV == 1 && vendido)) &&
        SaidaModoLista(barra, painel, comprado, vendido, preco, nullptr))
      return;

    if (varias_) {
      comprado = vendido = false;
      return;
    }
    const bool naEstrategia = naEstrategia_[p];
    if (cfg_.SaiCV && !cfg_.Unico && naEstrategia) {
      if (CV == 0 && comprado && cor == CorPainel::Compra) {
        e_.PrecoEntradaPainel[p] = 0;
        comprado = false;
        ExecutaSinal(painel, saidaStop, true, barra, preco);
        return;
      }
      if (CV == 1 && vendido && cor == CorPainel::Venda) {
        e_.PrecoEntradaPainel[p] = 0;
        vendido = false;
        ExecutaSinal(painel, saidaStop, false, barra, preco);
        return;
      }
    }
    if (naEstrategia && cfg_.stops.booStop) SaidaPorStop(barra, painel, comprado, vendido, saidaStop, preco);
  }();

  e_.corAnterior[p] = CorPainel::Zera;
}

bool PasseSinais::LargaNoFechamento(int barra, bool& comprado, bool& vendido, double& preco, bool marcaTratada) {
  // The day-trade close with nothing executed yet: the position is dropped.
  if (!s_.fechamentoDayTrade[static_cast<size_t>(barra)] || !cfg_.filtros.booDayTrade || !e_.sinais.empty())
    return false;
  preco = s_.serie->Abert(barra);
  const bool deComprado = cfg_.CV == 0;
  if (!(deComprado ? comprado : cfg_.CV == 1 && vendido)) return false;
  comprado = vendido = false;
  if (marcaTratada) (deComprado ? e_.CompraTratada : e_.VendaTratada) = true;
  return true;
}

bool PasseSinais::SaidaModoLista(int barra, int painel, bool& comprado, bool& vendido, double& preco,
                                 bool* tratadaDaQueda) {
  const bool deComprado = cfg_.CV == 0;
  const TipoSinalExecutado meuLado = deComprado ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda;
  // The list's last signal is not this side's entry: the position is
  // dropped without execution.
  if (e_.sinais.back().tipo != meuLado) {
    comprado = vendido = false;
    if (tratadaDaQueda) *tratadaDaQueda = true;
    return true;
  }
  if (!s_.fechamentoDayTrade[static_cast<size_t>(barra)]) return false;
  // The day-trade close: out at the bar's open, the study left on the
  // other side (as the exit leaves it).
  preco = s_.serie->Abert(barra);
  comprado = !deComprado;
  vendido = deComprado;
  if (tratadaDaQueda) (deComprado ? e_.VendaTratada : e_.CompraTratada) = true;
  e_.PrecoEntradaPainel[static_cast<size_t>(painel)] = 0;
  ExecutaSinal(painel, false, deComprado, barra, preco);
  return true;
}

void PasseSinais::SaidaPorStop(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco) {
  const bool deComprado = cfg_.CV == 0;
  bool& aberta = deComprado ? comprado : vendido;
  if (!aberta || !Stops(!deComprado, painel, preco, saidaStop)) return;
  e_.PrecoEntradaPainel[static_cast<size_t>(painel)] = 0;
  aberta = false;
  ExecutaSinal(painel, saidaStop, deComprado, barra, preco);
  saidaStop = false;
}

bool PasseSinais::StopsComprado(int painel, double& preco, bool& saidaStop) {
  return Stops(false, painel, preco, saidaStop);
}

bool PasseSinais::StopsVendido(int painel, double& preco, bool& saidaStop) {
  return Stops(true, painel, preco, saidaStop);
}

bool PasseSinais::Stops(bool vendido, int painel, double& preco, bool& saidaStop) {
  const int i = e_.i;
  if (!PainelValido(painel) || i < 1 || i > s_.n) return false;
  // Stops measure from the price the position was executed at.
  const SaidaDoStop r = AvaliaStopsSaida(cfg_.stops, TradeDaBarra(vendido, e_.PrecoEntradaPainel[static_cast<size_t>(painel)], i),
                                         BarraDoStopEm(i));
  if (r.resultado == ResultadoStop::Nenhum) return false;
  preco = r.preco;
  saidaStop = true;
  e_.PrecoSinal[static_cast<size_t>(i)] = 0;
  // A bar whose date did not read belongs to no day: nothing to lock.
  if (const int d = s_.dia[static_cast<size_t>(i)]; r.travaDia && d >= 0) {
    e_.TravaDia[static_cast<size_t>(d)] = i;
    e_.diasEscritos.push_back(d);
  }
  return true;
}

BarraDoStop PasseSinais::BarraDoStopEm(int i) const {
  const SerieBarras& serie = *s_.serie;
  BarraDoStop b{serie.Abert(i), serie.Max(i), serie.Min(i), i > 1, 0, 0};
  if (b.temAnterior) b.maxAnterior = serie.Max(i - 1), b.minAnterior = serie.Min(i - 1);
  return b;
}

TradeDoStop PasseSinais::TradeDaBarra(bool vendido, double entrada, int i) const {
  const int d = s_.dia[static_cast<size_t>(i)];
  return {vendido, entrada, d >= 0, d >= 0 ? e_.ResultadoDia[static_cast<size_t>(d)] : 0, i - e_.BarraEntrada};
}

// The executed side's last price, and the pane's position: an entry opens
// it and counts against the day's limit, an exit adds to the day's result.
void PasseSinais::AnotaPosicao(int painel, int barra, bool venda, bool entrada, double executado) {
  const auto p = static_cast<size_t>(painel);
  const int d = s_.dia[static_cast<size_t>(barra)];
  const int CV = cfg_.CV;
  (venda ? e_.UltPrecoVenda : e_.UltPrecoCompra) = executado;
  (venda ? e_.UltPrecoCompra : e_.UltPrecoVenda) = 0;
  if (entrada) {
    e_.BarraEntrada = barra;
    e_.PrecoEntradaPainel[p] = executado;
    e_.posicaoExecutada[p] = true;
    e_.precoPosicao[p] = executado;
  } else if (e_.posicaoExecutada[p]) {
    if (d >= 0) {
      e_.ResultadoDia[static_cast<size_t>(d)] += CV == 0 ? executado - e_.precoPosicao[p] : e_.precoPosicao[p] - executado;
      e_.diasEscritos.push_back(d);
    }
    e_.posicaoExecutada[p] = false;
  }
}

void PasseSinais::ContaOperacaoDia(int barra) {
  if (barra < 1 || barra > s_.n) return;
  const int d = s_.dia[static_cast<size_t>(barra)];
  if (d < 0) return;
  ++e_.ContaOperDia[static_cast<size_t>(d)];
  e_.diasEscritos.push_back(d);
}

// The exit of a strategy made of one slot on both sides: its MLP records,
// and a closed trade that takes the day to its daily limit ends the day.
// imediato: the exit fills on its own bar even when signals fire on the
// next one (the back-test reads the same flag).
void PasseSinais::FechaOperacaoUnica(int barra, double executado, bool imediato) {
  const auto b = static_cast<size_t>(barra);
  const int d = s_.dia[b];
  if (cfg_.registrosMLP)
    for (std::string& r : RegistrosDaOperacao(*s_.serie, s_.amdhm, e_.entradaMLP, barra, executado,
                                              cfg_.AlarmeNewBar && !imediato))
      e_.RegistrosMLP.push_back(std::move(r));
  // The day's limit counts the trades closed on it, on the exit's day.
  if (d >= 0) {
    ++e_.ContaOperDia[static_cast<size_t>(d)];
    e_.diasEscritos.push_back(d);
  }
  const RegrasStop& r = cfg_.stops;
  if (d >= 0 && executado != 0) {
    const double X = e_.ResultadoDia[static_cast<size_t>(d)];
    const double medida = r.booStopPR ? X : X * 100 / executado;
    const bool perda = r.booStopDiarioL && r.booStopL && medida <= -r.StopDiario1;
    const bool ganho = r.booStopDiarioG && r.booStopG && medida >= r.StopDiario0;
    if (perda || ganho) {
      e_.TravaDia[static_cast<size_t>(d)] = barra;
      e_.diasEscritos.push_back(d);
      e_.PrecoSinal[b] = 0;
    }
  }
}

LeituraRegistroSinal PasseSinais::LeUltimoRegistro(int painel) const {
  const auto p = static_cast<size_t>(painel);
  if (cfg_.textosRegistros && !e_.RegistrosEstrat[p].empty()) return LePrecoRegistro(e_.RegistrosEstrat[p].back());
  const EstadoPasseSinais::UltimoRegistro& u = e_.ultimoRegistro[p];
  return LeituraDoRegistroSinal(u.venda, s_.Data[static_cast<size_t>(u.barra)], u.saidaStop, u.preco);
}

PasseSinais::Execucao PasseSinais::ExecutaSinal(int painel, bool saidaStop, bool venda, int barra, double& preco) {
  if (!PainelValido(painel) || barra < 1 || barra > s_.n) return Execucao::Recusado;
  if (DiaTravadoAntes(barra, barra)) return Execucao::Recusado;
  const auto b = static_cast<size_t>(barra);
  const auto p = static_cast<size_t>(painel);
  const int d = s_.dia[b];
  const int CV = cfg_.CV;
  const bool entrada = venda ? CV == 1 : CV == 0;
  // A day that closed its limit of trades gives no further signal.
  if (cfg_.filtros.OperDia && d >= 0 && e_.ContaOperDia[static_cast<size_t>(d)] >= cfg_.filtros.OperDiaN)
    return Execucao::Recusado;
  const SerieBarras& serie = *s_.serie;

  // A study's price outside its bar is not a price the bar traded at.
  auto foraDaBarra = [&](double v) {
    return v > 0 && !cfg_.mnuManuFlecha && (v < serie.Min(barra) || v > serie.Max(barra));
  };
  if (foraDaBarra(preco)) preco = serie.Fech(barra);
  if (foraDaBarra(e_.PrecoSinal[b])) e_.PrecoSinal[b] = 0;

  // The exit of a combined side: with "stop only" the combined evaluation
  // closes it; otherwise it closes without the stop rules.
  if (!entrada && saidaCombinada_) {
    if (cfg_.Unico) return Execucao::Recusado;
    saidaStop = false;
  }
  bool simples = venda ? soVenda_[p] : soCompra_[p];
  // A combined strategy's signal never carries the study's price.
  if (!simples) preco = 0;
  const bool umDeCada = umDeCada_;
  if (umDeCada && ladosDiferem_[p] && e_.TipoSinal[p][b] == kZera) return Execucao::Recusado;

  // Every exit of a slot with an open record is priced by the stop rules.
  if (!entrada && e_.temRegistro[p]) saidaStop = cfg_.stops.booStop;
  SaidaDoStop stop;
  if (saidaStop && !entrada) {
    // The entry from the slot's record; a bar the stop rules flagged before
    // any record measures from the pane's executed entry.
    double E = e_.PrecoEntradaPainel[p];
    if (e_.temRegistro[p]) {
      const LeituraRegistroSinal l = LeUltimoRegistro(painel);
      if (l.ok) E = l.preco;
    }
    stop = AvaliaStopsSaida(cfg_.stops, TradeDaBarra(CV == 1, E, barra), BarraDoStopEm(barra));
    if (stop.resultado != ResultadoStop::Nenhum) {
      preco = 0;
      e_.PrecoSinal[b] = 0;
      if (stop.travaDia && d >= 0) {
        e_.TravaDia[static_cast<size_t>(d)] = barra;
        e_.diasEscritos.push_back(d);
      }
    }
  }

  // A signal of the newest bar waits for the next bar, unless a stop closed
  // the trade or the bar is the day-trade close.
  if (cfg_.AlarmeNewBar && barra == s_.n && stop.resultado == ResultadoStop::Nenhum &&
      !(cfg_.filtros.booDayTrade && s_.fechamentoDayTrade[b])) {
    bool espera = true;
    if (!e_.sinais.empty()) {
      const SinalExecutado& u = e_.sinais.back();
      const bool entradaAnterior = u.tipo == (CV == 0 ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda);
      espera = RegraNovaBarra(entradaAnterior, u.data == s_.Data[b], cfg_.AlarmeNewBarEntr);
    }
    if (espera) return Execucao::Adiado;
  }

  const bool parouNoStop = stop.resultado != ResultadoStop::Nenhum;
  // The caller's own price wins; without one, the price the study placed at
  // the bar, which only a signal of the strategy's one study carries.
  const double proprio = preco > 0 ? preco : simples ? e_.PrecoSinal[b] : 0;
  const double executado = PrecoExecucao(barra, parouNoStop ? stop.preco : proprio);
  if (preco > 0) preco = executado;
  // The slot alone on both sides, with the same code for every slot.
  if (umDeCada) simples = simples && mesmasMascaras_;
  auto& registros = e_.RegistrosEstrat[p];
  if (cfg_.textosRegistros) {
    std::string registro;
    if (!e_.registrosLivres.empty()) {
      registro = std::move(e_.registrosLivres.back());
      e_.registrosLivres.pop_back();
    }
    TextoRegistroSinalEm(registro, venda, s_.Data[b], saidaStop, executado);
    registros.push_back(std::move(registro));
  }
  e_.temRegistro[p] = true;
  e_.ultimoRegistro[p] = {venda, saidaStop, barra, executado};

  // Written straight into the list when it goes there: one copy of its
  // date text, not two. Only the list's items read the text, so a signal
  // that goes to no list carries none.
  const bool naLista = naLista_[p];
  SinalExecutado fora;
  SinalExecutado& s = naLista ? e_.sinais.emplace_back() : fora;
  s.tipo = venda ? TipoSinalExecutado::Venda : TipoSinalExecutado::Compra;
  s.barra = barra;
  if (naLista) s.data = s_.Data[b];
  s.precoCentavos = static_cast<long long>(InteiroParEmLinha(executado * 100));
  s.imediato =
      !entrada && (parouNoStop || cfg_.AlarmeNewBarEntr || (cfg_.filtros.booDayTrade && s_.fechamentoDayTrade[b]));

  AnotaPosicao(painel, barra, venda, entrada, executado);
  // The bookkeeping of a strategy made of one slot on both sides.
  if (simples && umDeCada) {
    if (entrada)
      e_.entradaMLP = EntradaDaLista(serie, barra, CV != 0, executado, cfg_.AlarmeNewBar);
    else
      FechaOperacaoUnica(barra, executado, s.imediato);
  }
  if (simples && umDeCada && cfg_.listaMarcadores) {
    MarcadorSinal mk{3, venda, entrada ? kCorSinalAFavor : kCorSinalContra, barra, false, {}};
    mk.execucao = true;
    mk.saidaStop = saidaStop;
    mk.resultadoStop = stop.resultado;
    mk.precoCentavos = s.precoCentavos;
    e_.marcadores.push_back(mk);
  }
  // The newest bars act once the signal is due (the day-trade close and a
  // stop never wait).
  std::optional<SinalDevido> devido;
  const int n = s_.n;
  const bool recente =
      barra == n || (barra == n - 1 && s_.dia[static_cast<size_t>(n)] >= 0 && s_.dia[b] == s_.dia[static_cast<size_t>(n)]);
  if (simples && umDeCada && recente) {
    const bool R = EsperaNovaBarra(barra);
    const bool cedo = parouNoStop || (cfg_.filtros.booDayTrade && s_.fechamentoDayTrade[b]);
    if (!R || !cfg_.AlarmeNewBar || cedo) devido = SinalDevido{!venda, barra, R && cedo, executado};
  }
  servico_.Executado(s, painel, naLista, entrada, devido ? &*devido : nullptr);
  return Execucao::Executado;
}

}  // namespace qv
