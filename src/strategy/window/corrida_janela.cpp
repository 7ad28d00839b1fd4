#include "strategy/window/corrida_janela.h"
#include "strategy/window/listas_ativos.h"
#include "chart/pintura/parametros_estrategia.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

#include <cmath>
#include <cstdio>
#include <utility>

#include "chart/carga/valores_grafico.h"
#include "chart/janela/comandos_grafico.h"
#include "chart/janela/servicos_janela.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/vista_paineis.h"
#include "common/arquivo_texto.h"
#include "common/conversoes.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/caminhos.h"
#include "platform/itens_menu.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/codec_ansi.h"
#include "platform/numeros.h"
#include "platform/unidades.h"
#include "strategy/corridas/cotacao_recente.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/leituras_compostos.h"
#include "strategy/corridas/leituras_osciladores.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "data/pega_url.h"
#include "strategy/corridas/frm_estrat_auto.h"
#include "strategy/corridas/frm_rel_conj.h"
#include "strategy/corridas/linha_rel_conj.h"
#include "strategy/acoes_sinal.h"
#include "strategy/corridas/pacote_mlp.h"
#include "strategy/corridas/planilha_corrida.h"
#include "strategy/corridas/simulador_mlp.h"
#include "strategy/corridas/tempos_corrida.h"
#include "strategy/lista_mlp.h"
#include "strategy/registro_sinais.h"
#include "strategy/window/frm_estrategia1.h"
#include "strategy/window/modelo_estrategia.h"
#include "strategy/window/relatorio_janela.h"
#include "strategy/definicao_janela.h"

namespace qv {

namespace {

constexpr const char* kDesligaRobo = "Por medida de segurança o Robô - Operação Automática - será desativado agora.";

int16_t Parametro(double v) {
  if (!std::isfinite(v)) return 0;
  const double r = std::nearbyint(v);
  return r < -kMaiorParametro || r > kMaiorParametro ? 0 : static_cast<int16_t>(r);
}

// The period code of a position: the interval on an intraday chart, else
// the period's first letter.
std::string CodigoDoPeriodo(const ValoresGrafico& v) {
  if (v.periodo == Periodo::Intraday) return v.intervalo;
  const std::string_view t = TextoPeriodo(v.periodo);
  return t.empty() ? std::string("D") : std::string(1, t[0]);
}

bool TituloNomeia(const std::string& titulo, const std::string& simbolo) {
  return !simbolo.empty() && titulo.find(simbolo) != std::string::npos;
}

// The symbol and its period code opened in the chart as its ticker box
// opens them: a period letter or an interval for the symbol shown.
void AbreNaJanela(ComandosGrafico& g, const std::string& simbolo, const std::string& codigo) {
  if (simbolo.empty()) return;
  if (g.SimboloCarregado() != simbolo) g.AbreNoTicker(simbolo);
  if (!codigo.empty() && CodigoDoPeriodo(g.Valores()) != codigo) g.AbreNoTicker(codigo);
}


}  // namespace

ResumoEstrategia ResumoDaCorrida(const DefinicaoEstrategia& d, double capital, bool megaHist) {
  ResumoEstrategia r;
  r.CV = d.CV;
  r.AplicInicial = capital;
  r.MeuLote = d.LoteMeu;
  r.CorretF = d.CorretF;
  r.CorretP = d.CorretP;
  r.chkMegaHist = megaHist;
  r.filtros = d.filtros;
  return r;
}

LeituraEstrategiaCorrida EstrategiaDoGrafico(const DefinicaoEstrategia& d, const JanelaPintura& j,
                                             const std::string& txtAplica, double fator, int acumula,
                                             const std::array<std::string, 4>& nomes) {
  LeituraEstrategiaCorrida r;
  const ConfiguracaoPasse* cfg = ConfiguracaoDoPasse(j.partes);
  if (!cfg) {
    r.erro = "A estratégia não pôde ser aplicada ao gráfico.";
    return r;
  }
  EstrategiaCorrida e;
  e.passe = *cfg;
  PedidoRelatorio p;
  p.txtAplica = txtAplica;
  p.lote = d.LoteMeu;
  p.fator = fator;
  p.acumula = acumula;
  e.backtest = EntradaDoGrafico(d, j, p);
  // A job's own capital marker replaces the report's capital.
  e.backtest.MeExcel = 0;
  for (size_t k = 0; k < 4; ++k) {
    if (cfg->mascaras.MascaraCompra[k] != 1 && cfg->mascaras.MascaraVenda[k] != 1) continue;
    const bool auxiliar = k < 3;
    const std::string& estudo = auxiliar ? j.controles.tagP2[k] : nomes[k];
    SlotCorrida slot =
        SlotDoEstudo(static_cast<int>(k), estudo, AjusteDoEstudo(static_cast<int>(k), estudo, j), cfg->CV);
    if (!slot.fonte) {
      r.erro = "O estudo " + (nomes[k].empty() ? std::to_string(k + 1) : nomes[k]) +
               " ainda não pode ser usado em procuras e calibrações.";
      return r;
    }
    e.estudos.push_back(std::move(slot));
    const std::array<double, 4>& v = k < 3 ? j.escalaP2[k].fVar : d.fVar4;
    for (size_t a = 0; a < 4; ++a) e.parametros[k][a] = Parametro(v[a]);
  }
  if (e.estudos.empty()) {
    r.erro = "Selecione quais estudos marcarão a Compra e a Venda.";
    return r;
  }
  r.estrategia = std::move(e);
  return r;
}

LeituraEstrategiaCorrida EstrategiaDoGrafico(const ComandosGrafico& grafico, const PedidoCorrida& p) {
  // The chart's strategy service is this folder's own (EstrategiaDasJanelas),
  // which reads with this function.
  std::unique_ptr<EstrategiaParaCorrida> lida = grafico.LeEstrategiaDaCorrida(p);
  return std::move(static_cast<LeituraEstrategiaCorrida&>(*lida));
}

SimboloCorrida SimboloDoGrafico(ComandosGrafico& grafico, int linha) {
  const ValoresGrafico& v = grafico.Valores();
  SimboloCorrida s;
  s.simbolo = grafico.SimboloCarregado();
  s.titulo = v.titulo;
  s.cboPeriodo = std::string(TextoPeriodo(v.periodo));
  s.cboIntra = v.intervalo;
  s.lote = DefinicaoDe(std::as_const(grafico.Partes())).LoteMeu;
  s.linha = linha;
  s.serie = grafico.Serie();
  s.sessao = grafico.SessaoDoPregao();
  return s;
}

std::string PrefixoDaCorrida(const DataHora& agora) {
  const long segundos = std::lrint(agora.hora * 3600.0 + agora.minuto * 60.0 + agora.segundo +
                                   agora.milissegundo / 1000.0);
  return DiaAMD(agora) + ZerosValor(std::to_string(segundos));
}

CorridaJanela::CorridaJanela(frmEstrategia1& janela, ComandosGrafico& grafico, Dialogos& dialogos,
                             const Relogio& relogio)
    : QObject(&janela),
      janela_(janela),
      grafico_(&grafico),
      dialogos_(dialogos),
      relogio_(relogio),
      listaMLP_(grafico.Servicos().Servico<EstadoListaMLP>()) {
  grafico.JanelaQt()->installEventFilter(this);
}

CorridaJanela::~CorridaJanela() {
  if (QWidget* w = grafico_.Janela()) w->removeEventFilter(this);
  if (execucao_) {
    execucao_->Para();
    execucao_->Canal().Encerra();
    execucao_.reset();
    Restaura();
    MostraGrafico();
    listaMLP_.guardadaPelaBusca = false;
  }
}

FrmRelConj* CorridaJanela::RelatorioBusca(Dialogos& dialogos, const Relogio& relogio) {
  static QPointer<FrmRelConj> r;
  if (!r) r = new FrmRelConj(FrmRelConj::Tipo::Conjunto, dialogos, relogio);
  return r;
}

FrmRelConj* CorridaJanela::RelatorioCalibracao(Dialogos& dialogos, const Relogio& relogio) {
  static QPointer<FrmRelConj> r;
  if (!r) r = new FrmRelConj(FrmRelConj::Tipo::Calibracao, dialogos, relogio);
  return r;
}

FrmEstratAuto* CorridaJanela::Frente(Dialogos& dialogos) {
  static QPointer<FrmEstratAuto> f;
  if (!f) f = new FrmEstratAuto(dialogos);
  return f;
}

bool CorridaJanela::eventFilter(QObject* objeto, QEvent* e) {
  // Closing the chart ends the run first: its jobs read nothing of the
  // chart, but the end puts the chart back.
  if (objeto == grafico_.Janela() && e->type() == QEvent::Close && execucao_) Aborta();
  if (e->type() == QEvent::Hide && qobject_cast<FrmEstratAuto*>(objeto) && !execucao_) {
    objeto->removeEventFilter(this);
    janela_.show();
  }
  return QObject::eventFilter(objeto, e);
}

void CorridaJanela::Guarda() {
  ComandosGrafico& g = *grafico_;
  antes_.simbolo = g.SimboloCarregado();
  antes_.codigoPeriodo = CodigoDoPeriodo(g.Valores());
  antes_.dias = g.ZoomMostrado();
  antes_.timerCotacoes = g.TimerAtivo(TimerGrafico::Cotacoes);
  antes_.timerFita = g.TimerAtivo(TimerGrafico::Fita);
  antes_.sintonia = ParametrosDe(g.Partes()).Sintonia;
  antes_.usaProc = SessaoAtual().UsaProc;
  antes_.mnuComprVend = g.MarcasCarteira();
  g.ParaTimer(TimerGrafico::Cotacoes);
  g.ParaTimer(TimerGrafico::Fita);
  g.DefineMarcasCarteira(false);
  SessaoAtual().UsaProc = true;
  g.TravaCabecalho(true);
  // The reports load with the run, hidden, and hide the chart with them.
  graficoEscondido_ = true;
  SessaoAtual().GraficoRetidoPelaCorrida = true;
  g.JanelaQt()->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  emit mudou(true);
}

void CorridaJanela::MostraGrafico() {
  if (!graficoEscondido_) return;
  graficoEscondido_ = false;
  SessaoAtual().GraficoRetidoPelaCorrida = false;
  if (grafico_ && !graficoFechando_) grafico_->JanelaQt()->show();
}

void CorridaJanela::AbrePosicao(const std::string& simbolo, const std::string& codigo) {
  if (grafico_) AbreNaJanela(*grafico_, simbolo, codigo);
}

void CorridaJanela::AbreMLP(const std::string& caminho) {
  if (execucao_ || !grafico_) return;
  // The refusal says where the package is at fault; nothing has changed
  // by then.
  const auto recusa = [&](const std::string& onde) {
    dialogos_.Mensagem("Arquivo Inválido." + (onde.empty() ? std::string() : "\r\n\r\n" + onde),
                       "Erro - Operação Abortada", BotoesMsg::Ok, IconeMsg::Critico);
  };
  const std::optional<std::string> bytes = LeArquivoBytes(caminho);
  if (!bytes) return recusa(std::string());
  // The package is a text of the code page, one byte per character.
  const std::string texto = AnsiParaTexto(*bytes);
  const LeituraPacoteMLP l = LePacoteMLP(texto);
  if (!l.pacote) return recusa(OndeFalhouPacoteMLP(l, texto));
  const std::optional<InicioPacoteMLP> inicio = InicioDoPacote(l.pacote->secoes[0]);
  const std::optional<std::string> dia = inicio ? DiaSeguinteDoPacote(inicio->data) : std::nullopt;
  if (!inicio || inicio->simbolo.empty() || !dia)
    return recusa("A seção [DADOS.00] não traz o ativo e a data da última operação.");
  ComandosGrafico& g = *grafico_;
  // The layout file is written whole (beside its name, then renamed) before
  // the chart opens it.
  std::string layout = PastaPrograma() + "/Arquivos/MLP_" + std::to_string(g.Valores().janela) + ".zbl";
  if (!GravaTexto(layout, l.pacote->layout)) {
    dialogos_.Mensagem("Não foi possível gravar o arquivo " + layout + ".", "Erro", BotoesMsg::Ok,
                       IconeMsg::Critico);
    return;
  }
  g.Abrir(layout);
  if (g.SimboloCarregado() != inicio->simbolo) g.AbreNoTicker(inicio->simbolo);
  ModeloEstrategia& m = janela_.Modelo();
  m.Marca(m.chkData, true);
  m.chkData_Click();
  m.dtpData.amd = *dia;
  m.dtpData_Change();
  m.rtbS.texto = inicio->simbolo;
  janela_.Sincroniza();
  pacote_ = *l.pacote;
  BuscaLista();
  if (!execucao_) pacote_.reset();
  if (!execucao_) {
    m.Marca(m.chkData, false);
    m.chkData_Click();
    janela_.Sincroniza();
  }
}

void CorridaJanela::AbreSimbolo(const std::string& linha) {
  const size_t ponto = linha.find('.');
  if (ponto == std::string::npos) {
    if (grafico_) grafico_->AbreNoTicker(linha);
    return;
  }
  AbrePosicao(linha.substr(0, ponto), linha.substr(ponto + 1));
}

void CorridaJanela::Restaura() {
  QApplication::restoreOverrideCursor();
  SessaoAtual().UsaProc = antes_.usaProc;
  if (grafico_ && !graficoFechando_) {
    ComandosGrafico& g = *grafico_;
    // The chart's own symbol is opened again while the run still holds the
    // header: going back is the run's change, not the user's, so the
    // strategy applied to the chart stays on it.
    AbrePosicao(antes_.simbolo, antes_.codigoPeriodo);
    g.TravaCabecalho(false);
    if (g.ZoomMostrado() != antes_.dias) g.AplicaDias(antes_.dias);
    ParametrosDe(g.Partes()).Sintonia = antes_.sintonia;
    g.DefineMarcasCarteira(antes_.mnuComprVend);
    if (antes_.timerCotacoes) g.ReligaTimer(TimerGrafico::Cotacoes);
    if (antes_.timerFita) g.ReligaTimer(TimerGrafico::Fita);
    g.MaxMin(0, 0);
  }
  emit mudou(false);
}

bool CorridaJanela::LeOpcoesGrade() {
  pedidoGrade_.reset();
  const ModeloEstrategia& m = janela_.Modelo();
  if (!m.chkGrade.marcado) return true;
  std::string erro;
  pedidoGrade_ = PedidoDasOpcoes(m.txtHostsGrade.texto, m.txtRanksGrade.texto, PastaExecutavel(), erro);
  if (pedidoGrade_) return true;
  dialogos_.Mensagem(erro, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return false;
}

bool CorridaJanela::Inicia(TipoCorrida tipo, std::vector<SimboloCorrida> simbolos,
                           std::vector<ConjuntoParametros> grade, OpcoesCorrida opcoes, const EstrategiaCorrida& e) {
  tipo_ = tipo;
  grade_ = grade;
  auto corrida = std::make_unique<CorridaEstrategia>(tipo, e, std::move(simbolos), std::move(grade), std::move(opcoes));
  execucao_ = std::make_unique<ExecucaoCorrida>(std::move(corrida), relogio_);
  connect(execucao_.get(), &ExecucaoCorrida::terminou, this, [this] { Terminou(); });
  if (pedidoGrade_) execucao_->UsaGrade(*pedidoGrade_);
  const QRect r = grafico_.Janela()->frameGeometry();
  const PosicaoTarimba pos = PosicaoDaTarimba(r.x() * kTwipsPorPixel, r.y() * kTwipsPorPixel,
                                              r.width() * kTwipsPorPixel, r.height() * kTwipsPorPixel);
  if (execucao_->Abre(pos, grafico_->Valores().janela)) janela_.hide();
  inicio_ = relogio_.SegundosDesdeMeiaNoite();
  execucao_->Inicia();
  return true;
}

void CorridaJanela::LembraCapital(double capital, const DefinicaoEstrategia& d) {
  // The run's one record of its capital, under the symbol it starts on;
  // the report reads it back when the run ends.
  simboloCapital_ = grafico_->SimboloCarregado();
  GuardaCapitalInicial(simboloCapital_, capital);
  resumo_ = ResumoDaCorrida(d, capital, grafico_->MegaHist());
  // The reports keep the short description of the chart's strategy as the
  // run found it.
  resumo_.descricao = grafico_->DescreveEstrategia(true);
}

ResumoEstrategia CorridaJanela::ResumoDoRelatorio() const {
  ResumoEstrategia r = resumo_;
  r.AplicInicial = CapitalInicialGuardado(simboloCapital_);
  return r;
}

void CorridaJanela::Aborta() {
  if (!execucao_) return;
  graficoFechando_ = true;
  execucao_->Para();
}

std::vector<SimboloCorrida> CorridaJanela::CarregaSimbolos(const std::vector<LinhaLista>& itens) {
  ComandosGrafico& g = *grafico_;
  Sessao& sessao = SessaoAtual();
  const bool online = sessao.ModoTeste != "Teste";
  // While the list is opened on line the chart's load completes each
  // symbol's last bar from its newest quote; the mode is given back after.
  const std::string modoTeste = sessao.ModoTeste;
  if (online) sessao.ModoTeste = "Strat";
  // Each symbol opened in chart window 1 as the ticker box opens it (up to
  // twelve tries); the run stops at one that does not open.
  std::vector<SimboloCorrida> simbolos;
  semCotacao_.clear();
  for (const LinhaLista& l : itens) {
    const size_t ponto = l.simbolo.find('.');
    const std::string simbolo = l.simbolo.substr(0, ponto);
    const std::string codigo = ponto == std::string::npos ? std::string() : l.simbolo.substr(ponto + 1);
    // On line the symbol's newest quote is asked for first. A reply that
    // does not read (the service has no quote of the symbol) leaves the
    // symbol on the bars already stored: it is searched on them, the list
    // goes on, and the end of the run names it (ending the list there and
    // calling that a success hid every symbol after it).
    if (online) {
      const std::optional<std::string> url = UrlCotacaoRecente(sessao, simbolo);
      if (!url || !GuardaCotacaoRecente(simbolo, PegaURL(ServicosBusca::Do(g.Servicos()), *url, "1")))
        semCotacao_.push_back(simbolo);
    }
    bool aberto = false;
    for (int tentativa = 0; tentativa < 12 && !aberto; ++tentativa) {
      AbrePosicao(simbolo, codigo);
      aberto = g.SimboloCarregado() == simbolo && TituloNomeia(g.Valores().titulo, simbolo);
    }
    SimboloCorrida s = SimboloDoGrafico(g, l.linha);
    s.aberto = aberto;
    if (!aberto) s.simbolo = simbolo;
    // The window's quantity and factor are those of the symbol it is on;
    // every other symbol trades its own (a future sized as the stock the
    // search started on swamped the total).
    if (s.simbolo != antes_.simbolo) {
      const LoteEFator lf =
          LoteEFatorDoSimbolo(s.titulo, s.simbolo, LeConfig(kAplicacao, "LastLote", SimboloParaArquivo(s.simbolo)),
                              LeConfig(kAplicacao, kSecaoPref, "LoteBovespa").empty());
      s.lote = lf.lote;
      s.fator = lf.fator;
    }
    simbolos.push_back(std::move(s));
    if (!aberto) break;
  }
  sessao.ModoTeste = modoTeste;
  return simbolos;
}

void CorridaJanela::BuscaLista() {
  if (execucao_ || !LeOpcoesGrade()) return;
  ModeloEstrategia& m = janela_.Modelo();
  ComandosGrafico& g = *grafico_;
  if (DefinicaoDe(g.Partes()).RbtOK || m.chkOrd.marcado)
    dialogos_.Mensagem(kDesligaRobo, "Desativação do Robô - se necessário", BotoesMsg::Ok, IconeMsg::Informacao);
  DesligaRoboDaJanela();
  // The simulator's road: the first ticked contract leads its trade table,
  // and a trigger flag chosen by hand is questioned first.
  std::string primo;
  if (m.chkMLP.marcado) {
    for (const ContratoMLP& c : m.lvwMLP)
      if (c.marcado) {
        primo = c.codigo;
        break;
      }
    if (!pacote_ && (m.lDISPTag == "M" || LeConfig(kAplicacao, kSecaoPref, "LiberaFlag") == "on") &&
        dialogos_.Mensagem("ATENÇÃO AOS FLAGS DE DISPARO NA PRÓX. BARRA.\r\n\r\n"
                           "Marcar a opção errada vai criar resultados irreais nesta tela,\r\n"
                           "deseja verificar esta opção agora?",
                           "IMPORTANTE", BotoesMsg::SimNao, IconeMsg::Pergunta) == RespostaMsg::Sim) {
      // The first tab's click unticks the MLP option.
      m.lblForm_Click(0);
      janela_.Sincroniza();
      return;
    }
  }
  // The strategy is applied once, with the window kept open.
  if (!janela_.AplicaParaCorrida()) return;
  m.Marca(m.chkOrd, false);
  // Outside an opened package the chart's layout, with the strategy just
  // applied, is saved for the simulator's package (MLP_<window>.zbl in the
  // program folder): the package's search goes on with the same strategy.
  if (m.chkMLP.marcado && !pacote_) {
    g.Servicos().Servico<ItensMenu>().DefineTag("mnuArquivo", 15, "MLP");
    g.mnuAbrirSalvar_Click(1);
  }
  // The simulator's contracts tick the switch themselves.
  if (!m.chkMLP.marcado) OfereceHistoricoMaximo();
  const int meExcel = m.chkMLP.marcado ? 2 : m.chkExcel.marcado ? 1 : 0;
  // The capital as the jobs read it: a text that is not a number is 10,000.
  m.txtAplica_LostFocus();
  PedidoCorrida pedido{m.Definicao(), m.txtAplica.texto, m.FatorAtivo, m.AcumulaResultado, {}};
  for (size_t k = 0; k < 3; ++k) pedido.nomes[k] = m.chkCEst[k].dica;
  pedido.nomes[3] = m.cboCEst.Texto();
  LeituraEstrategiaCorrida le = EstrategiaDoGrafico(g, pedido);
  if (!le.estrategia) {
    dialogos_.Mensagem(le.erro, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  // The list as the run reads it: upper case, without blanks.
  lista_ = m.rtbS.texto;
  int linhas = 0;
  // In the MLP mode the search runs over the contract file's ticked
  // contracts; an opened package searches its own symbol, set in the list.
  const std::vector<LinhaLista> itens =
      LinhasDaLista(m.chkMLP.marcado && !pacote_ ? LeTexto(m.ArquivoContratos()) : lista_, &linhas);
  Guarda();
  // The report of an earlier search goes with the new run; the run's own
  // shows when it ends.
  RelatorioBusca(janela_.DialogosDoPrograma(), relogio_)->hide();
  m.rtbSTravado = true;
  m.cmdSRLegenda = "&Salvar Lista";
  janela_.Sincroniza();
  LimpaCacheGraficos();
  std::vector<SimboloCorrida> simbolos = CarregaSimbolos(itens);
  OpcoesCorrida op;
  op.MeExcel = meExcel;
  op.ModoMLP = pacote_.has_value();
  op.PrimoMLP = primo;
  if (meExcel == 2) {
    // The trade list starts empty and no paint of the chart deletes it
    // while the search fills it.
    op.arquivoMLP = ArquivoMLP(g.Valores().janela);
    op.listaMLP = &listaMLP_;
    listaMLP_.guardadaPelaBusca = true;
    ApagaSinalMLP(listaMLP_, op.arquivoMLP);
  }
  listaMLP_.UltRegistroMLP.clear();
  op.linhasLista = linhas;
  op.nroPapeis = linhas;
  op.resumo = ResumoDaCorrida(m.Definicao(), m.Capital(), g.MegaHist());
  // The trade log's header carries the strategy's description, as the
  // report's does: its "Comprados:" and "Vendidos:" lines head the
  // simulator's summary, and its package and spreadsheet names come from
  // them.
  op.resumo.descricao = g.DescreveEstrategia(true);
  listaCalibrada_ = false;
  LembraCapital(LeNumero(m.txtAplica.texto).value_or(10000), m.Definicao());
  Inicia(TipoCorrida::BuscaLista, std::move(simbolos), {}, std::move(op), *le.estrategia);
}

void CorridaJanela::OfereceHistoricoMaximo() {
  ModeloEstrategia& m = janela_.Modelo();
  if (m.chkBuscarHMax.marcado ||
      dialogos_.Mensagem("Deseja ativar o flag \"Buscar Histórico Máximo\"?", "Histórico Máximo Desligado",
                         BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  m.Marca(m.chkBuscarHMax, true);
  // The chart takes the switch (and loads its whole history) before the
  // run opens the first symbol.
  janela_.DepoisDaRegraPublica();
}

void CorridaJanela::DesligaRoboDaJanela() {
  ModeloEstrategia& m = janela_.Modelo();
  DefinicaoDe(grafico_->Partes()).RbtOK = false;
  m.Definicao().RbtOK = false;
  if (m.chkEmail.marcado) m.Marca(m.chkEmail, false);
}

void CorridaJanela::PreparaOtimizacao(bool conj) {
  if (execucao_) return;
  ModeloEstrategia& m = janela_.Modelo();
  ComandosGrafico& g = *grafico_;
  if (SessaoAtual().ModoTeste == "Teste") {
    dialogos_.Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok, IconeMsg::Informacao);
    return;
  }
  if (DefinicaoDe(g.Partes()).RbtOK || m.chkOrd.marcado)
    dialogos_.Mensagem(kDesligaRobo, "Desativação do Robô", BotoesMsg::Ok, IconeMsg::Informacao);
  DesligaRoboDaJanela();
  m.Marca(m.chkOrd, false);
  if (conj) OfereceHistoricoMaximo();
  janela_.Sincroniza();
  // All the loaded bars but two in view.
  g.AplicaDias(std::to_string(std::max(g.Serie().n() - 2, 1)));
  std::array<EstudoDaFrente, 4> estudos;
  const VistaDosPaineis paineis = g.VistaPaineis();
  for (size_t i = 0; i < 4; ++i) {
    EstudoDaFrente& e = estudos[i];
    e.emUso = m.chkCEst[i].marcado || m.chkVEst[i].marcado;
    e.nome = i < 3 ? m.chkCEst[i].dica : m.cboCEst.Texto();
    e.fVar = i < 3 ? paineis.escalaP2[i].fVar : m.Definicao().fVar4;
  }
  FrmEstratAuto* f = Frente(janela_.DialogosDoPrograma());
  // Closing the front end without "&Calibrar" brings the window back.
  f->removeEventFilter(this);
  f->installEventFilter(this);
  f->hide();
  f->Conj = conj;
  f->Prepara(estudos);
  disconnect(f, &FrmEstratAuto::calibrar, nullptr, nullptr);
  connect(f, &FrmEstratAuto::calibrar, this, [this, f](bool lista) { StratZUZ(f->Campos(), lista); });
  f->show();
  f->raise();
  f->activateWindow();
  janela_.hide();
}

void CorridaJanela::StratZUZ(const FaixasOtimizacao& faixas, bool lista) {
  if (execucao_) return;
  ModeloEstrategia& m = janela_.Modelo();
  janela_.show();
  const LeituraGrade grade = LeGrade(faixas);
  if (!grade.grade) {
    dialogos_.Mensagem(grade.erro, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  if (!LeOpcoesGrade()) return;
  if (!janela_.AplicaParaCorrida()) return;
  m.txtAplica_LostFocus();
  PedidoCorrida pedido{m.Definicao(), m.txtAplica.texto, m.FatorAtivo, m.AcumulaResultado, {}};
  for (size_t k = 0; k < 3; ++k) pedido.nomes[k] = m.chkCEst[k].dica;
  pedido.nomes[3] = m.cboCEst.Texto();
  ComandosGrafico& g = *grafico_;
  LeituraEstrategiaCorrida le = EstrategiaDoGrafico(g, pedido);
  if (!le.estrategia) {
    dialogos_.Mensagem(le.erro, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  Guarda();
  RelatorioCalibracao(janela_.DialogosDoPrograma(), relogio_)->hide();
  ParametrosDe(g.Partes()).Sintonia = true;
  OpcoesCorrida op;
  op.prefixo = PrefixoDaCorrida(relogio_.Agora());
  std::vector<SimboloCorrida> simbolos;
  if (lista) {
    // Every symbol of the list, each with the whole grid.
    lista_ = m.rtbS.texto;
    int linhas = 0;
    LimpaCacheGraficos();
    simbolos = CarregaSimbolos(LinhasDaLista(lista_, &linhas));
    m.rtbSTravado = true;
    m.cmdSRLegenda = "&Salvar Lista";
    janela_.Sincroniza();
    op.conjunto = true;
    op.nroPapeis = linhas;
  } else {
    simbolos.push_back(SimboloDoGrafico(g, 1));
    op.nroPapeis = 1;
  }
  lista_ = lista ? lista_ : std::string();
  listaCalibrada_ = lista;
  LembraCapital(LeNumero(m.txtAplica.texto).value_or(10000), m.Definicao());
  Inicia(TipoCorrida::Otimizacao, std::move(simbolos), grade.grade->conjuntos, std::move(op), *le.estrategia);
}

void CorridaJanela::AvisaSemCotacao() {
  if (semCotacao_.empty()) return;
  std::string nomes;
  for (const std::string& simbolo : semCotacao_) nomes += (nomes.empty() ? "" : ", ") + simbolo;
  dialogos_.Mensagem("Não foi possível obter a cotação mais recente de: " + nomes +
                         ".\r\n\r\nOs ativos sem cotação foram pesquisados com as cotações já gravadas no computador.",
                     "Sem Cotações", BotoesMsg::Ok, IconeMsg::Exclamacao);
  semCotacao_.clear();
}

void CorridaJanela::Terminou() {
  // The run is deleted once its signal has returned, never inside it.
  struct Solta {
    ExecucaoCorrida* ex;
    ~Solta() { ex->deleteLater(); }
  } solta{execucao_.release()};
  ExecucaoCorrida* ex = solta.ex;
  const CorridaEstrategia& c = ex->Corrida();
  const ResultadoCorrida& r = c.Resultado();
  ModeloEstrategia& m = janela_.Modelo();
  const bool fechando = graficoFechando_;
  const std::optional<PacoteMLP> pacote = std::exchange(pacote_, std::nullopt);
  // Whichever way the run ends, the chart is back once its last message
  // has been answered; a chart being closed stays as it goes.
  struct VoltaGrafico {
    CorridaJanela* c;
    bool fechando;
    ~VoltaGrafico() {
      if (fechando)
        c->graficoEscondido_ = SessaoAtual().GraficoRetidoPelaCorrida = false;
      else
        c->MostraGrafico();
    }
  } volta{this, fechando};
  // A list's run drops the caches its symbols left before the chart's own
  // symbol is opened again.
  if (tipo_ == TipoCorrida::BuscaLista || listaCalibrada_) LimpaCacheGraficos();
  Restaura();
  // The search is over: the chart's next paint after the one that put it
  // back deletes the trade list, unless the simulator opens on it (its
  // window keeps it from then on).
  const bool paraSimulador = !fechando && !r.abortada && r.simboloFalho < 0 && ex->ErroGrade().empty() &&
                             tipo_ == TipoCorrida::BuscaLista && m.chkMLP.marcado &&
                             (r.tabela.NumOperMLP() > 0 || pacote);
  listaMLP_.guardadaPelaBusca = paraSimulador;
  graficoFechando_ = false;
  if (tipo_ == TipoCorrida::BuscaLista || listaCalibrada_) {
    m.rtbS.texto = lista_;
    m.rtbSTravado = false;
    m.cmdSRLegenda = "&Recarregar";
    m.cmdBuscaLegenda = "Salvar &Como";
  }
  janela_.Sincroniza();
  if (fechando) {
    ex->Canal().Encerra();
    return;
  }
  if (!ex->ErroGrade().empty()) {
    // The grid gave nothing back: no report, the message says why.
    ex->Canal().PedeFechamento();
    janela_.show();
    dialogos_.Mensagem(ex->ErroGrade(), "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    ex->Canal().Encerra();
    return;
  }
  // The run's back-tests handed their results over, as a report does: the
  // chart's cursor is off.
  if (grafico_) grafico_->DesligaCursor();
  const bool falhou = r.simboloFalho >= 0;
  if (falhou) {
    // The tool did not ask for this end: it is told to close while the
    // message waits, or it would stay over a section that is gone.
    ex->Canal().PedeFechamento();
    dialogos_.Mensagem("Ocorreu um erro no processamento.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
  }
  // A list run with optimisation reports the symbols done before one that
  // did not open, as it ends normally.
  if (r.abortada || (falhou && !listaCalibrada_)) {
    janela_.show();
    dialogos_.Mensagem("Operação abortada.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    ex->Canal().Encerra();
    janela_.FechaPorCodigo();
    return;
  }
  janela_.show();
  ex->Canal().PedeFechamento();
  if (tipo_ == TipoCorrida::BuscaLista) {
    // Trades kept for the spreadsheet or the simulator: the export and the
    // simulator's window take the place of the message and the report, and
    // the tool's section stays closing.
    // An opened package brings trades of its own to the simulator.
    if (r.tabela.NumOperMLP() > 0 || (pacote && m.chkMLP.marcado)) {
      MostraGrafico();
      // The simulator's window takes the place of every message.
      if (!m.chkMLP.marcado) AvisaSemCotacao();
      if (m.chkExcel.marcado) {
        const std::string nome = NomePlanilhaCorrida(grafico_->Valores().titulo, relogio_.Agora());
        const std::string arquivo = dialogos_.SalvaArquivo("Salvar", "Planilha do Excel (*.xls)|*.xls",
                                                           PastaPrograma() + "/Arquivos/Planilhas", nome);
        if (!arquivo.empty()) {
          const ResultadoPlanilhaCorrida p = ExportaOperacoesExcel(arquivo, r.tabela, m.Definicao().CV);
          if (p.fim == FimPlanilhaCorrida::Gravada)
            ExecutaShell(arquivo);
          else
            dialogos_.Mensagem(p.mensagem, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
        }
      }
      if (m.chkMLP.marcado) {
        const std::vector<SimuladorMLP*> s = grafico_->Servicos().Extensoes<SimuladorMLP>();
        EntregaSimuladorMLP e{r.tabela, std::max(0, m.optDisparo.selecionado), m.lblFator, m.txtLote.texto,
                              m.DataFinal, m.Definicao().CV, grafico_->Valores().titulo,
                              pacote ? &*pacote : nullptr};
        if (!s.empty()) s.front()->Mostra(e, grafico_.Janela());
        listaMLP_.guardadaPelaBusca = false;
      }
      janela_.FechaPorCodigo();
      return;
    }
    AvisaSemCotacao();
    dialogos_.Mensagem(
        "Procura concluída. Os ativos que se enquadraram na\r\nestratégia configurada estão na lista.\r\n\r\n"
        "Dê um duplo clique no ativo para ver o seu gráfico.",
        "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
    ex->Canal().Encerra();
    FrmRelConj* rel = RelatorioBusca(janela_.DialogosDoPrograma(), relogio_);
    rel->MostraCorrida(c, {}, std::string(), ResumoDoRelatorio());
    rel->abreSimbolo = [g = grafico_](const std::string& simbolo, const std::string& p) {
      if (g) AbreNaJanela(*g, simbolo, p);
    };
    janela_.FechaPorCodigo();
    MostraGrafico();
    rel->Mostra();
    return;
  }
  const double decorrido = relogio_.SegundosDesdeMeiaNoite() - inicio_;
  if (listaCalibrada_)
    dialogos_.Mensagem("Procura concluída. As calibrações encontradas estão na lista.",
                       "Sucesso - " + TextoInicio(relogio_.Agora()), BotoesMsg::Ok, IconeMsg::Informacao);
  else
    dialogos_.Mensagem(
        "Procura concluída.\r\n\r\nTempo de execução: " + TextoTempoExecucao(std::max(0.0, decorrido)),
        "Sucesso " + TextoInicio(relogio_.Agora()), BotoesMsg::Ok, IconeMsg::Informacao);
  ex->Canal().Encerra();
  FrmRelConj* rel = RelatorioCalibracao(janela_.DialogosDoPrograma(), relogio_);
  rel->MostraCorrida(c, grade_, c.Opcoes().prefixo, ResumoDoRelatorio());
  janela_.FechaPorCodigo();
  MostraGrafico();
  rel->Mostra();
}

}  // namespace qv
