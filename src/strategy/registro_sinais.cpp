#include "strategy/registro_sinais.h"
#include "strategy/estado_acoes_janela.h"

#include "chart/carga/limpa_barras.h"
#include "chart/legendas/legendas_estudos.h"
#include "common/conversoes.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "strategy/acoes_sinal.h"
#include "strategy/busca_lista_pintura.h"
#include "strategy/execucao_nova_barra.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <memory>

namespace qv {

namespace {

constexpr std::string_view kAplicacaoMaster = "ZivovoVeduv";

// The per-bar kinds the window keeps of the four panes, two bits a pane,
// which the paint's reset erases with the rest; as long as the series.
void GravaTipo(EstadoSinaisPintura& sinais, int painel, int barra, uint8_t tipo) {
  if (barra < 0) return;
  auto& v = sinais.marcas;
  if (static_cast<size_t>(barra) >= v.size()) v.resize(static_cast<size_t>(barra) + 1, 0);
  auto m = static_cast<uint8_t>(v[static_cast<size_t>(barra)]);
  const int desloca = 2 * painel;
  m = static_cast<uint8_t>((m & ~(3u << desloca)) | (static_cast<unsigned>(tipo & 3u) << desloca));
  v[static_cast<size_t>(barra)] = static_cast<int8_t>(m);
}

bool MesmaSessao(const SessaoPregao& a, const SessaoPregao& b) {
  return a.intervalo == b.intervalo && a.hDayTrade == b.hDayTrade && a.simbolo == b.simbolo && a.titulo == b.titulo &&
         a.horarioVerao == b.horarioVerao;
}

// The date tables of a series for the pass, with what they were made from:
// building them formats every bar's date, which a repaint of the same bars
// need not do again.
class DatasDoPasse : public EstadoMarcacao {
 public:
  DatasDoPasse(const SerieBarras& s, SessaoPregao sessao)
      : sessao_(std::move(sessao)), serie(std::make_shared<const SeriePasse>(PreparaSeriePasse(s, sessao_))) {
    const int n = s.n();
    dia_.assign(s.Dias().begin(), s.Dias().end());
    hora_.resize(static_cast<size_t>(n) + 1);
    forma_.resize(static_cast<size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
      hora_[static_cast<size_t>(k)] = s.Hora(k);
      forma_[static_cast<size_t>(k)] = static_cast<uint8_t>(s.Forma(k));
    }
  }
  // The master robot's stamp (yyyymmddhhmm) of bar k, 1..n, from the dates
  // kept here: worked out at its first record and kept with the tables, as
  // the same bars are recorded again at every repaint.
  std::string_view Carimbo(int k) const {
    if (carimbos_.size() != dia_.size()) carimbos_.assign(dia_.size(), std::string());
    std::string& c = carimbos_[static_cast<size_t>(k)];
    if (c.empty()) {
      const auto i = static_cast<size_t>(k);
      c = DataHoraParaAMDHM(TextoDataBarra({dia_[i], hora_[i], static_cast<FormaData>(forma_[i])}));
    }
    return c;
  }
  int Barras() const { return serie->n; }

  // The tables hold for this series as it is now.
  bool Valem(const SerieBarras& s, const SessaoPregao& sessao) const {
    const int n = s.n();
    if (serie->serie != &s || serie->n != n || !MesmaSessao(sessao, sessao_)) return false;
    if (!std::equal(dia_.begin(), dia_.end(), s.Dias().begin(), s.Dias().end())) return false;
    for (int k = 0; k <= n; ++k)
      if (hora_[static_cast<size_t>(k)] != s.Hora(k) || forma_[static_cast<size_t>(k)] != static_cast<uint8_t>(s.Forma(k)))
        return false;
    return true;
  }

 private:
  SessaoPregao sessao_;
  std::vector<int32_t> dia_, hora_;
  std::vector<uint8_t> forma_;
  mutable std::vector<std::string> carimbos_;  // empty: not worked out yet

 public:
  const std::shared_ptr<const SeriePasse> serie;
};

// The master robot's record with its stamp already worked out.
std::string RegistroComCarimbo(std::string_view tipo, std::string_view titulo, std::string_view estudo,
                               bool AlarmeNewBar, bool AlarmeNewBarEntr, bool barraNova, double preco,
                               std::string_view carimbo);

// What follows the pass's signals outside it in a painted chart.
class ServicoDaPintura : public ServicoPasseSinais {
 public:
  ContextoPintura* c = nullptr;  // the paint of the current reading
  EstadoAluguel* aluguel = nullptr;  // the rental link of the marking that reads
  const DatasDoPasse* datas = nullptr;  // the pass's date tables, when kept

  void GravaSinalMaster(int painel, bool /*comprado*/, bool /*vendido*/, double preco, int barra,
                        TipoSinalBarra tipo) override {
    if (!c || !c->enviaAcoes || !PainelValido(painel)) return;
    RegistroSinais* r = RegistroDaJanela(*c);
    if (!r) return;
    int& ultima = r->UltBarraMaster[static_cast<size_t>(painel)];
    if (barra < ultima) return;
    if (tipo == TipoSinalBarra::Compra) ultima = barra;
    const char* letra = tipo == TipoSinalBarra::Compra ? "C" : tipo == TipoSinalBarra::Venda ? "V" : "Z";
    const std::string janela = std::to_string(c->j.grafico.valores.janela);
    const std::string estudo = c->j.config.Le(kAplicacao, "P2(" + std::to_string(painel) + ")", janela + "-1");
    const double p = preco != 0 && std::isfinite(preco) ? preco : c->serie.Fech(barra);
    const bool barraNova = barra == c->n();
    std::string registro =
        datas && barra >= 1 && barra <= datas->Barras()
            ? RegistroComCarimbo(letra, c->j.grafico.valores.titulo, estudo, AlarmesDe(c->j.partes).AlarmeNewBar,
                                 AlarmesDe(c->j.partes).AlarmeNewBarEntr, barraNova, p, datas->Carimbo(barra))
            : RegistroSinalMaster(letra, c->j.grafico.valores.titulo, estudo, AlarmesDe(c->j.partes).AlarmeNewBar,
                                  AlarmesDe(c->j.partes).AlarmeNewBarEntr, barraNova, p, c->serie.Data(barra));
    // One write per key after the paint, of what the paint's records leave.
    const int jan = c->j.grafico.valores.janela;
    const std::string chave = std::to_string(jan) + "-" + std::to_string(painel);
    const auto [pendente, nova] = pendentes_->try_emplace(chave);
    pendente->second.push_back(std::move(registro));
    if (!nova) return;
    c->acoes.Enfileira("config", "registro do robô mestre",
                       [pendentes = pendentes_, chave, config = c->j.config, secao = HojeAMD(c->relogio),
                        chaveA = ChaveSinalRobo(jan, painel, 'A'), chaveB = ChaveSinalRobo(jan, painel, 'B')] {
                         const std::vector<std::string> novos = std::move((*pendentes)[chave]);
                         pendentes->erase(chave);
                         const std::string a = config.Le(kAplicacaoMaster, secao, chaveA);
                         const std::string b = config.Le(kAplicacaoMaster, secao, chaveB);
                         const RegistrosMaster r = AplicaRegistrosMaster({a, b}, novos);
                         bool ok = true;
                         if (r.b != b) ok = config.GravaSemComparar(kAplicacaoMaster, secao, chaveB, r.b);
                         ok = config.Grava(kAplicacaoMaster, secao, chaveA, r.a) && ok;
                         return ResultadoAcao{ok, {}};
                       });
  }

  void Executado(const SinalExecutado& s, int /*painel*/, bool naLista, bool aFavor,
                 const SinalDevido* devido) override {
    if (!c) return;
    // The robot's arrow follows every executed signal, on screen or not.
    c->j.partes.De<FlechaDoSinal>() = {static_cast<double>(s.precoCentavos) / 100, static_cast<double>(s.barra)};
    if (naLista) ListaSinaisDe(c->j.partes) += ItemListaSinais(s);
    EstadoSinaisPintura& sinais = SinaisDaPintura(c->j.partes);
    if (aFavor) sinais.barraUltimaEntrada = s.barra;
    sinais.dataUltimoSinal = std::to_string(c->serie.Dia(s.barra));
    if (devido) AgeNoSinalDevido(*c, *aluguel, *devido, false);
  }

 private:
  std::shared_ptr<std::map<std::string, std::vector<std::string>>> pendentes_ =
      std::make_shared<std::map<std::string, std::vector<std::string>>>();
};

// The pass of one paint.
class PassePintado : public EstadoMarcacao {
 public:
  explicit PassePintado(ContextoPintura& c)
      : tabelas(TabelasDoPasse(SinaisDaPintura(c.j.partes).datasDoPasse, c.serie, SessaoDaJanela(c))),
        datas(std::dynamic_pointer_cast<const DatasDoPasse>(SinaisDaPintura(c.j.partes).datasDoPasse)),
        cfg(ConfiguracaoDaJanela(c)) {
    // Only tables made for these very dates stamp its records.
    if (datas && datas->serie == tabelas) servico.datas = datas.get();
  }

  std::shared_ptr<const SeriePasse> tabelas;
  std::shared_ptr<const DatasDoPasse> datas;
  const SeriePasse& serie = *tabelas;
  ConfiguracaoPasse cfg;
  EstadoPasseSinais estado;
  ServicoDaPintura servico;
  PasseSinais passe{serie, cfg, servico, estado};
  size_t marcadoresDesenhados = 0;
};

// A pass of the paint made anew. Out of the line of PasseDaPintura, which
// every reading of every bar calls and which finds its pass made.
[[gnu::noinline]] void NovoPasseDaPintura(ContextoPintura& c) {
  // The last pass goes before the new one is made, as it always went.
  std::shared_ptr<EstadoMarcacao>& passe = SinaisDaPintura(c.j.partes).passe;
  passe.reset();
  passe = std::make_shared<PassePintado>(c);
  // The legend's day tables are this pass's.
  if (DadosLegendasEstudos* d = c.j.legendasEstudos) {
    d->ResultadoDia.clear();
    d->OperacoesDia.clear();
  }
}

// `sinais`: the window's (SinaisDaPintura), which a reading looks up once.
PassePintado& PasseDaPintura(ContextoPintura& c, EstadoSinaisPintura& sinais, EstadoAluguel& aluguel) {
  auto& p = sinais.passe;
  // A reading outside a full repaint (a study run again by itself) after
  // the series changed starts a pass of its own rather than miss its bars.
  const auto* atual = static_cast<const PassePintado*>(p.get());
  if (!atual || atual->serie.serie != &c.serie || atual->serie.n != c.n()) NovoPasseDaPintura(c);
  auto& passe = static_cast<PassePintado&>(*p);
  passe.servico.c = &c;
  passe.servico.aluguel = &aluguel;
  return passe;
}

// The legend's day tables follow the pass's for the bar's day.
void DiasDaLegenda(ContextoPintura& c, const PassePintado& p, int barra) {
  DadosLegendasEstudos* d = c.j.legendasEstudos;
  if (!d || barra < 1 || barra > p.serie.n) return;
  const int dia = p.serie.dia[static_cast<size_t>(barra)];
  const auto indice = IndiceDia(c.serie.Dia(barra));
  if (dia < 0 || !indice) return;
  d->ResultadoDia[*indice] = p.estado.ResultadoDia[static_cast<size_t>(dia)];
  d->OperacoesDia[*indice] = p.estado.ContaOperDia[static_cast<size_t>(dia)];
}

// Buy and sell colours of the band behind a reading, by scheme.
constexpr Cor kFaixaCompraEscura = 0x006600, kFaixaCompraClara = 0x99FF99;  // RGB(0, 102, 0), RGB(153, 255, 153)
constexpr Cor kFaixaVendaEscura = 0x000066, kFaixaVendaClara = 0xCCCCFF;    // RGB(102, 0, 0), RGB(255, 204, 204)

// The band behind a buy or sell reading of an auxiliary pane, while the
// menu's switch is on and the bar is in view: hatched so the study's lines
// stay readable over it, solid on a reduced pane, with no outline. The
// pane's pen and fill are given back as the painter left them.
void DesenhaFaixa(ContextoPintura& c, bool venda, int painel, int barra, double larguraBarra) {
  if (painel < 0 || painel > 2 || !c.j.menus.mnuFundoVerdeVermelho) return;
  Canvas* P2 = c.j.P2[static_cast<size_t>(painel)];
  if (!P2 || barra <= c.visao.Co || barra > c.visao.Cf || !std::isfinite(larguraBarra)) return;
  const bool escuro = c.zqBlack() != 0;
  const Cor cor = venda ? (escuro ? kFaixaVendaEscura : kFaixaVendaClara)
                        : (escuro ? kFaixaCompraEscura : kFaixaCompraClara);
  const EstiloPreenchimento estilo = c.j.grafico.paineisReduzidos[static_cast<size_t>(painel)]
                                         ? EstiloPreenchimento::Solido
                                     : escuro ? EstiloPreenchimento::DiagonalAscendente
                                              : EstiloPreenchimento::CruzDiagonal;
  const EstiloLinha traco = P2->EstiloTraco();
  const Cor preenchimento = P2->CorPreenchimento();
  const EstiloPreenchimento estiloAntes = P2->EstiloPreench();
  const double x0 = P2->PontoAtualX(), y0 = P2->PontoAtualY();
  P2->DefineEstiloTraco(EstiloLinha::Invisivel);
  P2->DefineCorPreenchimento(cor);
  P2->DefineEstiloPreench(estilo);
  const double x = (barra - c.visao.Co - 1) * larguraBarra;
  P2->Caixa(x, 0, x + larguraBarra, 95, P2->CorCaneta(), false);
  P2->DefineEstiloTraco(traco);
  P2->DefineCorPreenchimento(preenchimento);
  P2->DefineEstiloPreench(estiloAntes);
  P2->DefinePontoAtualX(x0);
  P2->DefinePontoAtualY(y0);
}

const RegistroSinais& RegistroOuVazio(ContextoPintura& c) {
  static const RegistroSinais vazio;
  const RegistroSinais* r = RegistroDaJanela(c);
  return r ? *r : vazio;
}

}  // namespace

std::shared_ptr<const SeriePasse> TabelasDoPasse(std::shared_ptr<EstadoMarcacao>& guardadas, const SerieBarras& serie,
                                                 const SessaoPregao& sessao) {
  if (const auto* d = dynamic_cast<const DatasDoPasse*>(guardadas.get()); d && d->Valem(serie, sessao))
    return d->serie;
  auto novas = std::make_shared<DatasDoPasse>(serie, sessao);
  guardadas = novas;
  return novas->serie;
}

SessaoPregao SessaoDaJanela(const JanelaPintura& j, const Sessao& sessao) {
  SessaoPregao s;
  s.intervalo = j.grafico.valores.intervalo;
  s.hDayTrade = j.legendasEstudos ? j.legendasEstudos->filtros.hDayTrade : 0;
  s.simbolo = j.grafico.tagTicker;
  s.titulo = j.grafico.valores.titulo;
  s.horarioVerao = sessao.Log_HVerao;
  return s;
}

SessaoPregao SessaoDaJanela(const ContextoPintura& c) { return SessaoDaJanela(c.j, c.sessao); }

ConfiguracaoPasse ConfiguracaoDaJanela(ContextoPintura& c) {
  ConfiguracaoPasse cfg;
  cfg.Strat = EstrategiaAplicada(c);
  const AlarmesEstrategia& e = AlarmesDe(c.j.partes);
  cfg.CV = ParametrosDe(c.j.partes).CV;
  cfg.AlarmeNewBar = e.AlarmeNewBar;
  cfg.AlarmeNewBarEntr = e.AlarmeNewBarEntr;
  if (const RegistroSinais* r = RegistroDaJanela(c)) {
    cfg.Unico = r->Unico;
    cfg.SaiCV = r->SaiCV;
    cfg.mascaras = r->mascaras;
    cfg.stops = r->stops;
  }
  const ParametrosEstrategia& p = ParametrosDe(c.j.partes);
  cfg.booData = p.booData;
  cfg.DataEst = p.DataEst;
  cfg.DataEstF = p.DataEstF;
  if (const DadosLegendasEstudos* d = c.j.legendasEstudos) cfg.filtros = d->filtros;
  cfg.simbolo = c.j.grafico.tagTicker;
  cfg.titulo = c.j.grafico.valores.titulo;
  cfg.mnuManuFlecha = c.j.menus.mnuManuFlecha;
  // The trade-filter records, as the combined pass makes them: only while
  // a list search runs on the chart.
  cfg.registrosMLP = BuscaEmCurso(c);
  return cfg;
}

EstadoSinaisPintura& SinaisDaPintura(EstadosDasPartes& partes) { return partes.De<EstadoSinaisPintura>(); }

const EstadoSinaisPintura& SinaisDaPintura(const EstadosDasPartes& partes) {
  static const EstadoSinaisPintura nenhum;
  const EstadoSinaisPintura* s = partes.Procura<EstadoSinaisPintura>();
  return s ? *s : nenhum;
}

const EstadoPasseSinais* EstadoDoPasse(const EstadosDasPartes& partes) {
  const auto& p = SinaisDaPintura(partes).passe;
  return p ? &static_cast<const PassePintado&>(*p).estado : nullptr;
}

PasseAtual PasseDaJanela(EstadosDasPartes& partes) {
  auto* p = static_cast<PassePintado*>(SinaisDaPintura(partes).passe.get());
  if (!p) return {};
  return {&p->serie, &p->cfg, &p->estado};
}

void DiasDoPasseNaLegenda(ContextoPintura& c, const std::vector<int>& operacoes, const std::vector<double>& resultado) {
  DadosLegendasEstudos* d = c.j.legendasEstudos;
  const auto* p = static_cast<const PassePintado*>(SinaisDaPintura(c.j.partes).passe.get());
  if (!d || !p) return;
  int anterior = -1;
  for (int barra = 1; barra <= p->serie.n; ++barra) {
    const int dia = p->serie.dia[static_cast<size_t>(barra)];
    // One write per day: its bars share it.
    if (dia == anterior) continue;
    anterior = dia;
    const auto indice = IndiceDia(c.serie.Dia(barra));
    if (dia < 0 || !indice || static_cast<size_t>(dia) >= operacoes.size()) continue;
    d->ResultadoDia[*indice] = resultado[static_cast<size_t>(dia)];
    d->OperacoesDia[*indice] = operacoes[static_cast<size_t>(dia)];
  }
}

const ConfiguracaoPasse* ConfiguracaoDoPasse(const EstadosDasPartes& partes) {
  const auto& p = SinaisDaPintura(partes).passe;
  return p ? &static_cast<const PassePintado&>(*p).cfg : nullptr;
}

std::string RegistroSinalMaster(std::string_view tipo, std::string_view titulo, std::string_view estudo,
                                bool AlarmeNewBar, bool AlarmeNewBarEntr, bool barraNova, double preco,
                                std::string_view data) {
  return RegistroComCarimbo(tipo, titulo, estudo, AlarmeNewBar, AlarmeNewBarEntr, barraNova, preco,
                            DataHoraParaAMDHM(data));
}

namespace {

std::string RegistroComCarimbo(std::string_view tipo, std::string_view titulo, std::string_view estudo,
                               bool AlarmeNewBar, bool AlarmeNewBarEntr, bool barraNova, double preco,
                               std::string_view carimbo) {
  // Boolean texts as the regional settings (Brazilian) show them.
  const auto logico = [](bool b) { return b ? "Verdadeiro" : "Falso"; };
  std::string grafico(titulo.substr(0, std::min(titulo.find(')'), titulo.size())));
  if (const size_t p = grafico.find(" ("); p != std::string::npos) grafico.replace(p, 2, ".");
  const double centavos = preco * 100;
  std::string r(tipo);
  r += ';';
  r += grafico;
  r += ';';
  r += estudo;
  r += ';';
  r += logico(AlarmeNewBar);
  r += '.';
  r += logico(AlarmeNewBarEntr);
  r += ';';
  r += barraNova ? "N" : "I";
  r += ';';
  r += std::isfinite(centavos) ? TextoNumero(centavos) : "0";
  r += ';';
  r += carimbo;
  return r;
}

}  // namespace

RegistrosMaster AplicaRegistrosMaster(RegistrosMaster r, const std::vector<std::string>& novos) {
  for (const std::string& novo : novos) {
    if (r.a != novo) r.b = r.a;
    r.a = novo;
  }
  return r;
}

TipoSinalBarra TipoDoSinal(const ContextoPintura& c, int painel, int k) {
  if (!PainelValido(painel) || k < 0) return TipoSinalBarra::Compra;
  const auto& v = SinaisDaPintura(c.j.partes).marcas;
  if (static_cast<size_t>(k) >= v.size()) return TipoSinalBarra::Compra;
  const auto m = static_cast<uint8_t>(v[static_cast<size_t>(k)]);
  return static_cast<TipoSinalBarra>((m >> (2 * painel)) & 3u);
}

void MarcacaoDaEstrategia::Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado,
                                 bool& vendido, int& saidaStop, double larguraBarra, double& preco) const {
  if (!PainelValido(painel)) return;
  EstadoSinaisPintura& sinais = SinaisDaPintura(c.j.partes);
  PassePintado& p = PasseDaPintura(c, sinais, aluguel_);
  bool stop = saidaStop != 0;
  const size_t marcadoresAntes = p.estado.marcadores.size();
  int& faixa = p.estado.barraFaixa[static_cast<size_t>(painel)];
  faixa = 0;
  p.passe.Marca(tipo, barra, painel, comprado, vendido, stop, preco);
  saidaStop = stop ? 1 : 0;
  if (tipo != TipoSinalBarra::Zera && faixa == barra && c.j.menus.mnuFundoVerdeVermelho)
    DesenhaFaixa(c, tipo == TipoSinalBarra::Venda, painel, barra, larguraBarra);
  if (barra >= 1 && barra <= p.serie.n)
    GravaTipo(sinais, painel, barra, p.estado.TipoSinal[static_cast<size_t>(painel)][static_cast<size_t>(barra)]);
  if (p.estado.marcadores.size() != marcadoresAntes) DiasDaLegenda(c, p, barra);
  // Most bars list no marker.
  if (p.marcadoresDesenhados == p.estado.marcadores.size()) return;
  const RegistroSinais& r = RegistroOuVazio(c);
  for (; p.marcadoresDesenhados < p.estado.marcadores.size(); ++p.marcadoresDesenhados)
    DesenhaMarcador(c, r, p.estado.marcadores[p.marcadoresDesenhados]);
}

void MarcacaoDaEstrategia::DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                                        std::string_view legendaFiltro) const {
  DesenhaMarcador(c, RegistroOuVazio(c), {codigo, venda, cor, barra, ordem, legendaFiltro});
}

void MarcacaoDaEstrategia::RegistraEntrada(ContextoPintura& c, int painel, double preco) const {
  if (!PainelValido(painel)) return;
  PassePintado& p = PasseDaPintura(c, SinaisDaPintura(c.j.partes), aluguel_);
  p.estado.PrecoEntradaPainel[static_cast<size_t>(painel)] = preco;
}

void MarcacaoDaEstrategia::NovaPintura(ContextoPintura& c) const {
  EstadoSinaisPintura& s = SinaisDaPintura(c.j.partes);
  s.marcas.assign(static_cast<size_t>(c.n()) + 1, 0);
  s.dataUltimoSinal.clear();
  s.barraUltimaEntrada = 0;
  s.passe.reset();
  s.legendasExecucao.clear();
}

bool MarcacaoDaEstrategia::TocaPainel(const ContextoPintura& c, int painel) const {
  return painel >= 0 && painel <= 2 && c.j.menus.mnuFundoVerdeVermelho;
}

void MarcacaoDaEstrategia::ContaOperacaoDia(ContextoPintura& c, int barra) const {
  PassePintado& p = PasseDaPintura(c, SinaisDaPintura(c.j.partes), aluguel_);
  p.passe.ContaOperacaoDia(barra);
  DiasDaLegenda(c, p, barra);
}

char MarcacaoDaEstrategia::SentidoEnviado(const ContextoPintura& c, int barra) const {
  return GuardasDe(c.j.partes)->SentidoEnviado(barra);
}

void ConsomeSinaisDoPasse(EstadosDasPartes& partes) {
  if (auto& p = SinaisDaPintura(partes).passe) static_cast<PassePintado&>(*p).estado.sinais.clear();
}

}  // namespace qv
