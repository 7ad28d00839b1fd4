#pragma once
// Stand-ins of the services above the chart windows, recording what the
// windows ask of them.
#include "app/controle_inet.h"
#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/marcas_carga.h"
#include "chart/carga/sinais_janela.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_layout.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/servicos_historico.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/janela/tabela_graficos.h"
#include "chart/legendas/planilha_link.h"
#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/parte_janela.h"
#include "data/busca_solvane.h"
#include "feeds/janela_w.h"
#include "feeds/ligacoes_ao_vivo.h"
#include "feeds/passo_ultimo_preco.h"
#include "chart/visao/controles_cabecalho.h"
#include "chart/visao/controles_ticker.h"
#include "common/grafico_consultado_falso.h"
#include "common/monitores_qt.h"
#include "common/navegador.h"
#include "data/frm_atualizar.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos_roteiro.h"
#include "platform/itens_menu.h"
#include "platform/registro.h"
#include "menus/barra_ferramentas.h"
#include "strategy/acoes_sinal.h"
#include "strategy/window/estrategia_das_janelas.h"

#include <functional>
#include <optional>
#include <utility>

#include <string>
#include <vector>
#include "support/banco_minimo.h"
#include "support/busca_minima.h"
#include "support/relogio_teste.h"

namespace qv::teste {

class MenusFalsos : public ServicoMenusJanela {
 public:
  void DesabilitaNoticias() override { pedidos.push_back("desabilita notícias"); }
  bool InternetLenta() override { return internetLenta; }
  void DesmarcaComparativo() override { pedidos.push_back("desmarca comparativo"); }
  bool MarcaReconexao() override { return false; }
  void LimpaTagEnvioAnalise() override {}
  void MarcaVincular(int, bool) override {}
  void MarcaArquivo29(const std::string& codigo) override { arquivo29 = codigo; }
  bool internetLenta = false;
  std::string arquivo29;
  std::vector<std::string> pedidos;
};

// The market windows' symbol finder, as a command recording the slot of the
// chart window it opens over.
struct MercadoFalso {
  void Registra(Registro& r) {
    RegistraComando(r, std::string(kComandoLocalizadorAtivos), [this](int slot) { slotLocalizador = slot; });
  }
  int slotLocalizador = 0;
};

// The least service of each kind a chart window is built with: each does
// what the window does without that subsystem (nothing; no history to
// fetch; the local database's history). No market window is registered.
// A browser that opens nothing (a page asked for is a test's own to check).
class NavegadorMinimo : public NavegadorInterno {
 public:
  void Abre(const std::string&, const std::string&) override {}
};

class MenusMinimos : public ServicoMenusJanela {
 public:
  void DesabilitaNoticias() override {}
  bool InternetLenta() override { return false; }
  void DesmarcaComparativo() override {}
  bool MarcaReconexao() override { return false; }
  void LimpaTagEnvioAnalise() override {}
  void MarcaVincular(int, bool) override {}
  void MarcaArquivo29(const std::string&) override {}
};
// No menu container: every item reads unticked and empty, and takes nothing.
class ItensMinimos : public ItensMenu {
 public:
  bool Marcado(std::string_view, int) const override { return false; }
  void DefineMarcado(std::string_view, int, bool) override {}
  std::string Tag(std::string_view, int) const override { return {}; }
  void DefineTag(std::string_view, int, std::string_view) override {}
  std::string Legenda(std::string_view, int) const override { return {}; }
};
class LayoutMinimo : public ServicoLayout {
 public:
  void mnuAbrirSalvar_Click(JanelaLayout&, int) override {}
  void Abrir(JanelaLayout&, std::string&) override {}
};
class SimuladorMinimo : public SimuladorDosGraficos {
 public:
  bool Aberto() const override { return false; }
};
class DesenhosMinimos : public FerramentasDoGrafico {
 public:
  void ApagaObjetos(int) override {}
  void ApagaObjetosTicker(int) override {}
  void EscondeCursor(int) override {}
  void LeituraBarra(int) override {}
  void MostraCabecalho(int, const std::string&) override {}
  void DesarmaFerramentas(int) override {}
  void P_MouseDown(ComandosGrafico&, int, double, double) override {}
  void P_MouseMove(ComandosGrafico&, double, double) override {}
  void P_MouseUp(ComandosGrafico&, int, double, double) override {}
  void LigaPonteiro(ComandosGrafico&, ListasObjetos&) override {}
  void MarcarRetas(int) override {}
};
class ComandosMinimos : public ServicoComandosJanela {
 public:
  void TeclaFuncao(int, int, bool, bool, bool) override {}
  std::string MontaIndiceFuncoes() override { return {}; }
  void ExecutaIdBusca(int, long) override {}
  std::string MenusEstPersInicio(int) override { return {}; }
  std::vector<std::string> BotoesMarcados() override { return {}; }
};
class DownloadMinimo : public ServicoDownloadJanela {
 public:
  RespostaDownload BaixaHistorico(const std::string&) override { return RespostaDownload::SemDados; }
};
class ConsultaMinima : public ServicoConsultaJanela {
 public:
  bool TemHistorico(const std::string& simbolo, Periodo periodo) override { return TemHistoricoLocal(banco_, simbolo, periodo); }

 private:
  BancoMinimo banco_;
};
class EstudosMinimos : public ServicoEstudosJanela {
 public:
  void cboGraf2_Click(JanelaEstudos&) override {}
  void CarregaEstudoMenu(JanelaEstudos&, const std::string&) override {}
  void picFech_Click(JanelaEstudos&, int, bool, int) override {}
  void picReload_Click(JanelaEstudos&, int) override {}
  void ExecutaComando(JanelaEstudos&, ComandoEstudo, int) override {}
  void EstPers_Click(JanelaEstudos&, const std::string&, bool) override {}
  std::optional<int> Comparativo(int) override { return std::nullopt; }
  std::string AnaliseIA(const SerieBarras&, const std::string&, int,
                        const std::function<bool(const std::string&)>&) override {
    return {};
  }
};

// The program around the updater: no timer, no menu, no window, no end.
class AtualizadorMinimo : public ProgramaDoAtualizador {
 public:
  EstadoTimersGrafico LeTimersJanela1() override { return {}; }
  void ParaTimersGraficos() override {}
  void RestauraTimersGraficos(const EstadoTimersGrafico&) override {}
  void HabilitaMenuArquivo(bool) override {}
  void MostraAnuncio(const std::string&) override {}
  QWidget* JanelaGrafico1() override { return nullptr; }
  void EncerraPrograma() override {}
};

// A chart without the strategy folder: no signal is acted on.
class ExecucaoMinima : public ExecucaoSinais {
 public:
  void NovaBarraIntraday(const ContextoSinal&) const override {}
};

// A chart without the portfolio: a daily load clears the marks.
class MarcasMinimas : public MarcasCarteiraCarga {
 public:
  void Marca(SerieBarras& serie, const std::string&) const override { LimpaMarcas(serie); }
};

namespace detalhe {
template <class I, class T, class... A>
void RegistraSeFalta(Registro& r, A&&... argumentos) {
  if (!r.Procura<I>()) r.Cria<I, T>(std::forward<A>(argumentos)...);
}
}  // namespace detalhe

// Completes `r` with the least service of each kind a chart window is
// built with that the test did not register itself.
inline void RegistraServicosMinimos(Registro& r) {
  using detalhe::RegistraSeFalta;
  if (!r.Procura<Relogio>()) r.Registra<Relogio>(const_cast<Relogio&>(RelogioDaMaquina()));
  // Scripted boxes: nothing waits on a modal window.
  RegistraSeFalta<Dialogos, DialogosRoteiro>(r);
  RegistraSeFalta<GraficosDoProcesso, TabelaGraficos>(r, r);
  RegistraSeFalta<ServicoAcoes, ServicoAcoes>(r);
  RegistraSeFalta<LinkPlanilhas, LinkPlanilhas>(r);
  RegistraSeFalta<TokenIntraday, TokenIntraday>(r);
  RegistraSeFalta<ExecucaoSinais, ExecucaoMinima>(r);
  RegistraSeFalta<MarcasCarteiraCarga, MarcasMinimas>(r);
  RegistraSeFalta<ControleInet, ControleInet>(r);
  RegistraSeFalta<ServicoMenusJanela, MenusMinimos>(r);
  RegistraSeFalta<ItensMenu, ItensMinimos>(r);
  RegistraSeFalta<ServicoLayout, LayoutMinimo>(r);
  RegistraSeFalta<SimuladorDosGraficos, SimuladorMinimo>(r);
  RegistraSeFalta<FerramentasDoGrafico, DesenhosMinimos>(r);
  RegistraSeFalta<ServicoComandosJanela, ComandosMinimos>(r);
  RegistraSeFalta<ServicoDownloadJanela, DownloadMinimo>(r);
  RegistraSeFalta<ServicoConsultaJanela, ConsultaMinima>(r);
  RegistraSeFalta<ServicoEstudosJanela, EstudosMinimos>(r);
  RegistraSeFalta<Solvane, Solvane>(r);
  RegistraSeFalta<JanelaOcultaW, JanelaOcultaW>(r, r.Servico<Relogio>(), r.Servico<Solvane>(),
                                                r.Servico<GraficosDoProcesso>());
  RegistraSeFalta<ServicoLigacoesJanela, LigacoesAoVivo>(r, r.Servico<JanelaOcultaW>());
  RegistraSeFalta<EstadoAluguel, EstadoAluguel>(r);
  RegistraSeFalta<EstrategiaDaJanela, EstrategiaDasJanelas>(r, r.Servico<EstadoAluguel>());
  // The live links' last-price marker, as the program paints it.
  if (!r.Extensao<ParteJanela>(kParteUltimoPreco)) LigaPassoUltimoPreco(r);
  RegistraSeFalta<GraficoConsultado, GraficoConsultadoFalso>(r);
  RegistraSeFalta<ProgramaDoSinal, ProgramaDoSinal>(r, r.Servico<GraficoConsultado>());
  RegistraSeFalta<SistemaMonitores, MonitoresQt>(r);
  RegistraSeFalta<NavegadorInterno, NavegadorMinimo>(r);
  RegistraSeFalta<ProgramaDoBanco, BancoMinimo>(r);
  RegistraSeFalta<ServicoBarraFerramentas, BarraDoPrograma>(r, r.Servico<ProgramaDoBanco>(),
                                                             r.Servico<GraficosDoProcesso>());
  RegistraSeFalta<ProgramaDoAtualizador, AtualizadorMinimo>(r);
  RegistraSeFalta<ProgramaDaBusca, BuscaMinima>(r);
}

// A registry of the least services, with whatever the test registers
// before the first window is built.
struct ServicosMinimos : Registro {
  ServicosMinimos() = default;
  // The window's boxes show in `dialogos`.
  explicit ServicosMinimos(Dialogos& dialogos) { Registra<Dialogos>(dialogos); }
  // The window's services once the test's own are in.
  const Registro& Completo() {
    RegistraServicosMinimos(*this);
    return *this;
  }
};

// The menus and market stand-ins above, with the least of the rest.
struct ServicosFalsos : Registro {
  ServicosFalsos() : ServicosFalsos(nullptr) {}
  explicit ServicosFalsos(Dialogos& dialogos) : ServicosFalsos(&dialogos) {}
  explicit ServicosFalsos(Dialogos* dialogos) {
    if (dialogos) Registra<Dialogos>(*dialogos);
    Registra<ServicoMenusJanela>(menus);
    mercado.Registra(*this);
    RegistraServicosMinimos(*this);
  }
  MenusFalsos menus;
  MercadoFalso mercado;
};

}  // namespace qv::teste
