#pragma once
// The strategy window's model: the controls' state, the window's own values
// and every rule of its pages, over a staged copy of the chart's strategy
// definition. A value set from code runs the control's rule exactly as the
// user's click does, and a value that is already set runs nothing; the
// window calls a rule by hand where the value may already be set.
// IgnoraEventos marks the changes made by code.
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "strategy/window/controles_estrategia.h"
#include "chart/janela/leituras_estrategia.h"
#include "chart/pintura/definicao_estrategia.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// What a rule asks of the chart beyond the definition (done by the window
// once the rule returns).
struct PedidosAoGrafico {
  bool historicoMaximo = false;  // chkMegaHist takes chkBuscarHMax's value
  bool desligaRobo = false;      // the chart's RbtOK cleared at once
  bool abreRoteador = false;
  bool abreConfigRobo = false;   // the robot order settings window, modal
  bool listasMudaram = false;    // the chart windows' list menus are rebuilt
  bool centraNoGrafico = false;  // the window is centred over its chart window
};

// Where the contract list of a futures base code comes from (the quote
// host's contract page); the reply body, empty when the request failed.
class FonteContratos {
 public:
  virtual ~FonteContratos() = default;
  virtual std::string Pagina(const std::string& codigo) = 0;
};

// One entry of the contract list: its code and whether it takes part.
struct ContratoMLP {
  std::string codigo;
  bool marcado = true;
};

class ModeloEstrategia {
 public:
  // relogio: today's date for the date range and the monthly lists.
  ModeloEstrategia(const DefinicaoEstrategia& definicao, const GraficoDaEstrategia& grafico, Dialogos& dialogos,
                   const Relogio& relogio);

  // ---- the window's own values ----
  std::string DataIni, DataFinal;  // the chart's first and last bar dates as the series writes them
  int Tag1 = 1;
  std::string Tag;                 // "Abre": opened for a set of assets
  bool MudaW = false;
  std::string TextoCEmail, TextoVEmail;
  int AcumulaResultado = 0;
  int LoteMin = 100;
  double FatorAtivo = 1;
  bool AluguelJanela = false;
  bool IgnoraEventos = false;
  bool FechaPelaJanela = false;

  // ---- controls ----
  // Estudos
  std::array<Caixa, 4> chkCEst, chkVEst;
  ListaSuspensa cboCEst, cboVEst;
  GrupoOpcoes optDisparo, optOper;
  bool fraDISPHabilitado = true;
  Cor fraDISPCor = kSemCor;
  bool picCadVisivel = false;
  std::string lDISPTag;
  Caixa chkAtenue;
  CaixaTexto txtAtenue;
  Cor lblCompraCor = kSemCor, lblVendaCor = kSemCor;
  // Parâmetros
  Caixa chkStop, chkUnico, chkStopBarras, chkDayTrade, chkOperDia, chkCorret, chkData, chkDataF, chkBuscarHMax;
  std::array<Caixa, 2> chkLG, chkSLGDiario;
  GrupoOpcoes optStop, optPR;
  CaixaTexto txtStop0, txtStop1, txtStop2, txtStopDiario0, txtStopDiario1, txtFixo, txtPercent;
  ListaSuspensa cboStopBarras, cboOperDia, cboDT;
  SeletorData dtpData, dtpDataF;
  // Alarme && Robô
  Caixa chkAlarme, chkOrd, chkEmail, chkCEmail, chkVEmail;
  std::array<Caixa, 2> chkCV;
  std::array<CaixaTexto, 2> txtSom;
  bool somHabilitado = false;  // the choosers and test buttons
  bool cmdConfigHabilitado = false;
  CaixaTexto txtCEmail, txtVEmail;
  bool emailHabilitado = false;  // the address rows' boxes and buttons
  // The alert-text editor: shown or not, its text (CR LF line breaks) and
  // the side it edits ("C" or "V").
  bool fraEmailVisivel = false;
  std::string txtEmailTXT, cmdEmailOKTag;
  // Lista de Ativos
  ListaSuspensa cboPadrao;
  CaixaTexto rtbS;
  bool rtbSTravado = false;
  bool lstApagaVisivel = false;
  std::string cmdSRLegenda = "&Salvar Lista";
  std::string cmdBuscaLegenda = "&Procurar";
  CaixaTexto txtDias;
  // The frame: expanded, the lines lnS and lnS2 and the collapse button
  // cmdFecha show; collapsed, the expand button cmdAbre does.
  bool expandida = true;
  // Relat. && Robô
  CaixaTexto txtAplica, txtLote;
  Caixa chkLote, chkAcumula, chkExcel, chkMLP;
  // Runs through borvel-grade under MPI: the host file ("" this machine)
  // and the number of processes.
  Caixa chkGrade;
  CaixaTexto txtHostsGrade, txtRanksGrade;
  std::string lblFator, lblLote;
  ListaMarcada lstSemana, lstHrF, lstHoraMin, lstMinuto, lstDia;
  CaixaTexto txtHoraMin;
  // MLP contracts: the frame, the list and its mode ("0" the chart's
  // symbol alone, "1" a contract list or monthly items).
  bool fraDMAVisivel = false;
  std::vector<ContratoMLP> lvwMLP;
  std::string lvwMLPTag = "0";
  std::array<bool, 5> filtroAtivo{};  // the active-filter picture: dia, semana, hora, horaMin, minuto
  std::array<bool, 5> painelFiltro{};
  std::string escopoLimpar = "ALL";

  // ---- the staged definition ----
  DefinicaoEstrategia& Definicao() { return d_; }
  const DefinicaoEstrategia& Definicao() const { return d_; }
  const GraficoDaEstrategia& Grafico() const { return g_; }
  PedidosAoGrafico& Pedidos() { return pedidos_; }

  // ---- setting a control from code or by the user (runs its rule when the value changes) ----
  void Marca(Caixa& c, bool marcado);
  void Seleciona(GrupoOpcoes& g, int k);
  void Seleciona(ListaSuspensa& l, int indice);
  void MarcaItem(ListaMarcada& l, int indice, bool marcado);

  // ---- opening, closing, activation ----
  void Abre();
  // The close box: false when the window must stay.
  bool PodeFechar() const;
  // The chart's header controls are given back after the close.
  bool DevolveControles() const;
  void Ativa();

  // ---- rules called by hand (their Parts' names) ----
  void AjustaFlagDisparo();
  void cboCEst_Click();
  void optOper_Click(int k);
  void optStop_Click(int k);
  void optPR_Click(int k);
  void chkDayTrade_Click();
  void chkData_Click();
  void chkDataF_Click();
  void chkCorret_Click();
  void chkStop_Click();
  void txtAtenue_LostFocus();
  void txtStop_LostFocus(int k);  // 0, 1, 2
  void txtStopDiario_LostFocus(int k);
  void cboStopBarras_LostFocus();
  void cboOperDia_LostFocus();
  void txtFixo_LostFocus();
  void txtPercent_LostFocus();
  void dtpData_Change();
  void dtpDataF_Change();
  void txtAplica_LostFocus();
  // "Config (ZUZ)": with the router running, the robot box and both
  // directions ticked and the robot settings window asked for.
  void cmdConfig_Click();
  void txtLote_LostFocus();
  void txtEmail_LostFocus(bool compra);
  void cmdTexto_Click(bool compra);
  // 250 less the editor's length, a line break counting two.
  int CaracteresRestantes() const;
  void cmdEmailOK_Click();
  void cmdEmailFechar_Click() { fraEmailVisivel = false; }
  // The test mail's line for the outside sender (token, address, "TC" or
  // "TV", the symbol, "TESTE", the stored text with its blanks as no-break
  // spaces); nothing when the address fails its check.
  std::optional<std::string> LinhaTesteEmail(bool compra, const std::string& token);
  void rtbS_LostFocus();
  void txtDias_KeyPress();
  void txtDias_LostFocus();
  void lblForm_Click(int indice);
  // The filters (index: 0 dia, 1 semana, 2 hora, 3 horaMin, 4 minuto).
  void cmdFiltro_Click(int filtro);
  void cmdOK_Filtro(int filtro);
  void cmdHoraMin_Click();
  void mnuLT_Click();
  // The symbol lists.
  void MontaComboListas();
  void cboPadrao_Click();
  void cmdSR_Click();
  void lstApaga_Click();
  void cmdGera_Click();
  void cmdAbre_Click();
  void cmdFecha_Click();
  void cmdProc_Click(int k);
  // MLP: ticking the box builds the contract list from the source.
  void chkMLP_Click(FonteContratos* fonte);
  // The source the box's rule asks (not owned; none: the chart's symbol alone).
  void DefineFonteContratos(FonteContratos* fonte) { fonte_ = fonte; }
  void MontaListaContratos(const std::string& codigo, FonteContratos* fonte);
  void lvwMLP_ItemCheck(int indice, bool marcado);
  void mnuM_Click(int indice);  // 0 "Marcar Todos", 1 "Desmarcar Todos"
  std::string ArquivoContratos() const;

  // The apply command's completion of the definition (the steps that read
  // the window); false when the user cancelled.
  bool CompletaDefinicao();
  // The clear command: the strategy leaves the chart.
  void cmdLimpar_Click();
  // The capital as the runs read it after the capital check.
  double Capital();

  int SelecionadoTab() const { return tab_; }

 private:
  void RegraDaCaixa(Caixa& c);
  void RegraDoGrupo(GrupoOpcoes& g, int k);
  void RegraDaLista(ListaSuspensa& l);
  void chkCEst_Click(int k);
  void optDisparo_Click(int k);
  void chkAtenue_Click();
  void chkCV_Click(int k);
  void chkLG_Click();
  void chkStopBarras_Click();
  void chkSLGDiario_Click();
  void chkOperDia_Click();
  void chkLote_Click();
  void chkAlarme_Click();
  void chkOrd_Click();
  void chkEmail_Click();
  void chkEmailLado_Click(bool compra);
  bool PerguntaM4();
  void FiltrosDasListas();
  void MarcaFiltros();
  void QuantidadeEFator();
  void PosicaoDoEstudo(int k, const std::string& texto);
  void EstudosAutoSinalizados();
  // The steps of Abre.
  void AbreValoresDoSimbolo(const std::string& simbolo);
  void AbreDatas();
  void AbreEstudos(const std::array<bool, 6>& mantidos);
  void AbreMascaras();
  void AbreAlarme();
  void AbreStops();
  void AbreEmails();
  void SelecionaData(SeletorData& s, const std::string& amd);
  void ChecaDataEscolhida(SeletorData& s, const char* lado, bool livre);
  bool Intraday() const;
  std::string ChaveSimbolo() const;
  std::string ArquivoLista(const std::string& entrada) const;

  DefinicaoEstrategia d_;
  GraficoDaEstrategia g_;
  Dialogos& dlg_;
  const Relogio& relogio_;
  PedidosAoGrafico pedidos_;
  int tab_ = 0;
  bool m4NaoIntraday_ = false;
  FonteContratos* fonte_ = nullptr;  // Yes to M4 on a chart that is not intraday
};

// The address test of the opening and of the address boxes: false for an
// address that ends with ".", lacks "@" or ".", or holds "@.", "@@", "..",
// ":", ",", ";", "/" or "\".
bool EmailValido(const std::string& endereco);

// The placement over the chart (twips): centred; in a further window kept
// inside the chosen monitor's height, top and left.
struct RetanguloEstrategia {
  long esquerda = 0, topo = 0, largura = 0, altura = 0;
};
RetanguloEstrategia PosicionaJanela(const RetanguloEstrategia& grafico, long largura, long altura, int NumJanela,
                          const RetanguloEstrategia& monitor);

// The factor and minimum quantity of a chart title (the futures table).
void FatorELoteDoTitulo(const std::string& titulo, double& fator, int& loteMin);

// The quantity and factor another symbol of a list search is back-tested
// with, as the window opened on it sets them: the factor and the least
// quantity of its title; a Bovespa symbol sized from the capital (0) while
// the reports standardise it (the preference LoteBovespa empty); else the
// quantity stored for it (LastLote), at least the least one and a multiple
// of it, or the least one when none is stored.
struct LoteEFator {
  long lote = 0;
  double fator = 1;
};
LoteEFator LoteEFatorDoSimbolo(const std::string& titulo, const std::string& simbolo, const std::string& loteGuardado,
                               bool padronizaBovespa);

}  // namespace qv
