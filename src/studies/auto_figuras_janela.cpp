/*
 * Turns the pivot windows of one analysis run into Fibonacci objects, figures and triangle signals
 * on the window being painted. LimpaCamadaAnalise starts a run with an empty layer and an empty
 * write list, the drawing steps fill both, and FimAnalise ends it. The layer is created on first
 * use from the paint context and dropped at the end, so it does not outlast the run. Settings
 * writes gather in gravacoes_ and leave as one queued action.
 */
#include "studies/auto_figuras_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/escala/horario_pregao.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "common/codigos_equipe.h"
#include "chart/pintura/sinais_estrategia.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "studies/auto_comentario.h"
#include "platform/relogio.h"


namespace qv {

namespace {


// The registrations of the fourth strategy slot, as the chart's strategy
// keeps them.
class RegistroDaPintura : public RegistroSinaisTriangulo {
 public:
  explicit RegistroDaPintura(ContextoPintura& c) : c_(c) {}
  void Compra(int barra, bool& comprado, bool& vendido, double preco) override {
    MarcaSinalCompra(c_, barra, 3, comprado, vendido, c_.j.leituras.SaidaStop, c_.W, preco);
  }
  void Venda(int barra, bool& comprado, bool& vendido, double preco) override {
    MarcaSinalVenda(c_, barra, 3, comprado, vendido, c_.j.leituras.SaidaStop, c_.W, preco);
  }
  void Zera(int barra, bool& comprado, bool& vendido) override {
    double preco = 0;
    MarcaSinalZera(c_, barra, 3, comprado, vendido, c_.j.leituras.SaidaStop, c_.W, preco);
  }

 private:
  ContextoPintura& c_;
};

// The chart's strategy as the triangle pass asks it: the session's closing
// time by the window's symbol, interval and day-trade hour, and the sides
// its signal execution sent out.
class EstrategiaDaPintura : public EstrategiaSinaisTriangulo {
 public:
  // The session is filled once here, since it does not depend on the bar; the day-trade hour is 0
  // when the window has no study legends.
  explicit EstrategiaDaPintura(const ContextoPintura& c) : c_(c) {
    sessao_.intervalo = c.j.grafico.valores.intervalo;
    sessao_.hDayTrade = c.j.legendasEstudos ? c.j.legendasEstudos->filtros.hDayTrade : 0;
    sessao_.simbolo = c.j.grafico.tagTicker;
    sessao_.titulo = c.j.grafico.valores.titulo;
    sessao_.horarioVerao = c.sessao.Log_HVerao;
  }
  bool HorarioFechamento(int barra) const override {
    return barra >= 1 && barra <= c_.n() && HorarioPregaoBMF(c_.serie.Data(barra), "", sessao_);
  }
  std::string SinalEnviado(int barra) const override {
    const char lado = SentidoEnviadoNaBarra(c_, barra);
    // A zero character must become an empty string; std::string(1, lado) would hold one character
    // and not count as empty.
    return lado ? std::string(1, lado) : std::string();
  }

 private:
  const ContextoPintura& c_;
  SessaoPregao sessao_;
};

}  // namespace

// Cuts the list at each semicolon and trims blanks only at an item's ends: "12; 34" holds "12" and
// "34". The comparison is exact, case included.
bool CodigoNaLista(std::string_view codigo, std::string_view lista) {
  // Without this an empty code would match the empty item in "12;;34" or in an empty list.
  if (codigo.empty()) return false;
  size_t i = 0;
  while (i <= lista.size()) {
    size_t fim = lista.find(';', i);
    if (fim == std::string_view::npos) fim = lista.size();
    std::string_view item = lista.substr(i, fim - i);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item == codigo) return true;
    i = fim + 1;
  }
  return false;
}

QuadroFiguras QuadroDaPintura(const ContextoPintura& c) {
  QuadroFiguras q;
  // The frame only points at the series, so it must not outlive the paint context.
  q.serie = &c.serie;
  q.Co = c.visao.Co;
  q.Dias = c.visao.Dias;
  q.escala = c.Escala();
  q.zqBlack = c.zqBlack();
  q.simbolo = c.j.grafico.tagTicker;
  return q;
}

std::unique_ptr<RegistroSinaisTriangulo> FigurasDaJanela::Registro(ContextoPintura& c) {
  return std::make_unique<RegistroDaPintura>(c);
}

CamadaFiboAuto& FigurasDaJanela::Camada(ContextoPintura& c) {
  if (!camada_) camada_ = registro_.Servico<FabricaCamadaAuto>().Camada(c);
  return *camada_;
}

void FigurasDaJanela::LimpaCamadaAnalise(ContextoPintura& c, const OpcoesAnalise&) {
  gravacoes_.clear();
  Camada(c).Limpa();
}

bool FigurasDaJanela::FiboAutomatico(ContextoPintura& c, const OpcoesAnalise& o, const std::string& seq,
                                     const PivoAnalise& inicio, const PivoAnalise& fim) {
  QuadroFiboAuto q;
  q.ligada = c.j.menus.mnuEstudos[0];
  // Options by position: 1 prazoFibo, 2 keep, 3 mirror, 4 fan. The free function reads 3 and 4, so
  // the order is fixed; keep and mirror on with the fan off end the string in "110".
  q.ConfigAnal = std::string(1, o.prazoFibo) + (o.manterFibo ? '1' : '0') + (o.espelho ? '1' : '0') +
                 (o.leque ? '1' : '0');
  q.escala = c.Escala();
  q.fechamentoUltimo = c.n() > 0 ? c.serie.Fech(c.n()) : 0;
  // The qv:: is needed: inside the class the plain name finds this member.
  return qv::FiboAutomatico(Camada(c), q, seq, {inicio.data, inicio.preco}, {fim.data, fim.preco});
}

void FigurasDaJanela::FimFibonacci(ContextoPintura& c, const OpcoesAnalise& o, bool) {
  CamadaFiboAuto& camada = Camada(c);
  if (!o.manterFibo) {
    camada.ApagaFibo();
    return;
  }
  const std::string percs = c.j.config.Le(kAplicacao, kSecaoFiboPercs, std::to_string(c.sessao.NumJanela) + "-1");
  // The test for an object matters because a run may have accepted no window and left nothing to
  // fan.
  if (percs == "1" && camada.TemFibo() && o.leque) camada.Leque(true);
}

void FigurasDaJanela::TracaOCO(ContextoPintura& c, const std::string& seq, std::span<const PivoAnalise> pivos,
                               int prazo) {
  if (pivos.size() != 5) return;
  std::array<PivoFigura, 5> p;
  for (size_t k = 0; k < 5; ++k) p[k] = {pivos[k].barra, pivos[k].preco};
  qv::TracaOCO(c.P, QuadroDaPintura(c), seq, p, prazo);
}

void FigurasDaJanela::TracaTriangulo(ContextoPintura& c, const std::string& seq, std::span<const PivoAnalise> pivos,
                                     std::string& marcaFigura, int prazo, int barraAtual) {
  if (pivos.size() != 4) return;
  std::array<PivoFigura, 4> p;
  for (size_t k = 0; k < 4; ++k) p[k] = {pivos[k].barra, pivos[k].preco};
  const QuadroFiguras q = QuadroDaPintura(c);
  const bool analista = CodigoNaLista(c.sessao.Log_Codigo, c.j.config.Le(kAplicacao, "Codigos", "Analistas"));
  const bool strat = EstrategiaAplicada(c);
  // All three must hold before signals run; the same flag also goes into the choice of the
  // figure's range.
  const bool negocia = analista && strat && estrategiaUsaTriangulos;
  const FaixaTriangulo faixa = FaixaDoTriangulo(q, negocia);
  const std::optional<FiguraTriangulo> f = FiguraDoTriangulo(q, faixa, seq, p);
  if (!f) return;
  // A figure whose apex lies beyond the loaded bars holds back every later
  // window of the scan, as it will once the apex bar is loaded: what the
  // scan draws never depends on how far the series goes.
  const std::string marca = MarcaDoApice(q, *f);
  marcaFigura = marca.empty() ? "999999999999" : marca;
  if (negocia && c.sessao.ModoTeste != "Teste") {
    QuadroSinaisTriangulo qs;
    qs.serie = &c.serie;
    qs.CV = ParametrosDe(c.j.partes).CV;
    qs.booDayTrade = c.j.legendasEstudos && c.j.legendasEstudos->filtros.booDayTrade;
    const EstrategiaDaPintura estrategia(c);
    // qs keeps a pointer to this local, so the signals must be taken before the block ends.
    qs.estrategia = &estrategia;
    const std::unique_ptr<RegistroSinaisTriangulo> r = Registro(c);
    const std::string secao = c.j.grafico.tagTicker + "." + c.j.grafico.valores.intervalo;
    // An exit from a bought position is recorded under TriSaidaBaixa, the other kind under
    // TriSaidaAlta, with the bar number as key.
    for (const SaidaTriangulo& s : SinaisTriangulo(*f, barraAtual, qs, *r))
      gravacoes_.emplace_back(s.deComprado ? "TriSaidaBaixa" : "TriSaidaAlta", secao, std::to_string(s.barra), "1");
  }
  const std::string estilo = c.j.config.Le(kAplicacao, "AutoAnal_TRI", std::to_string(c.j.grafico.valores.janela));
  // Style "1" sets the first flag only, "2" sets both, anything else neither.
  const std::array<NivelTriangulo, 2> niveis =
      DesenhaTriangulo(c.P, q, faixa, *f, prazo, estilo == "1" || estilo == "2", estilo == "2");
  const std::vector<std::string> equipe = CodigosEquipe(c.j.config);
  // The empty test guards front(). Only the first staff code records levels, so other accounts
  // draw the figure without storing its targets.
  if (!equipe.empty() && c.sessao.Log_Codigo == equipe.front()) {
    for (const NivelTriangulo& n : niveis)
      gravacoes_.emplace_back("DeZoz", SecaoNiveisHoje(c.relogio), n.chave,
                              c.j.grafico.tagTicker + ":" + std::to_string(c.sessao.NumJanela) + "-" + n.rotulo);
  }
}

void FigurasDaJanela::FimAnalise(ContextoPintura& c, const OpcoesAnalise& o) {
  if (!o.fibonacci) Camada(c).Limpa();
  // Released before the early return, so the next run builds its layer from its own paint context.
  camada_.reset();
  if (gravacoes_.empty()) return;
  auto gravacoes = std::move(gravacoes_);
  // A moved-from vector has no guaranteed content; clearing makes it empty for the next run.
  gravacoes_.clear();
  // The action owns its list and config object and refers neither to this object nor to the paint
  // context, which may be gone when it runs.
  c.acoes.Enfileira("config", "níveis e saídas da análise automática",
                    [config = c.j.config, gravacoes = std::move(gravacoes)] {
                      for (const auto& [app, secao, chave, valor] : gravacoes) config.Grava(app, secao, chave, valor);
                      return ResultadoAcao{true, ""};
                    });
}

}  // namespace qv
