/*
 * Connects the maintenance menu's items to handlers that flip display and program options, show
 * the proxy in use, measure monitors and run a few one-off commands. An option lives in two
 * places, a text in the settings store and the check mark of its menu item; some handlers take the
 * current state from the mark, others from the stored text. Options of the option table borrow its
 * section and key, while the rest carry their own. Handlers that change the drawing end by
 * repainting chart window 1, after the new text is stored.
 */
#include "menus/comandos_manutencao.h"

#include "app/backup_geral.h"
#include "data/con_db.h"
#include "app/controle_inet.h"
#include "app/frm_meus_dados.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/servicos_janela.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "data/servicos.h"
#include "menus/comandos_agente.h"
#include "menus/comandos_telas.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "menus/opcoes_menu.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <filesystem>

namespace qv {

// The new text and mark are both worked out from the current mark and the stored text before
// either is written. An item the table does not hold changes nothing and gives false, the same
// answer as a switch that has just gone off, so the result alone does not tell the two apart.
bool TrocaOpcaoDoItem(std::string_view item, int indice) {
  const OpcaoMenu* o = OpcaoDoItem(item, indice);
  if (!o) return false;
  const std::string chave = ChaveOpcao(*o, SessaoAtual().NumJanela);
  const TrocaOpcao t = TrocaDeOpcao(*o, Marcado(item, indice), LeConfig(kAplicacao, o->secao, chave));
  GravaConfig(kAplicacao, o->secao, chave, t.grava);
  DefineMarcado(item, indice, t.marca);
  return t.marca;
}

namespace {

// Chart window 1 must be open, since the pointer is used without a test.
void RepintaJanela1(const GraficosDoProcesso& graficos) { graficos.Janela(1)->MaxMin(0, 0); }

// The drawing options of the Maintenance menu: each stores its own texts
// and repaints the chart that draws with them.
void mnuMVFibo_Click(const GraficosDoProcesso& graficos) {
  const bool liga = !Marcado("mnuMVFibo");
  DefineMarcado("mnuMVFibo", kSemIndice, liga);
  // The empty text stands for on and "0" for off, so a test for a non-empty text would read this
  // option backwards.
  GravaConfig(kAplicacao, kSecaoPref, kChaveMVFibo, liga ? "" : "0");
  RepintaJanela1(graficos);
}

void mnuLinhaUlt_Click(const GraficosDoProcesso& graficos) {
  // The stored text decides, not the mark: "on" becomes the empty text and the mark goes off;
  // anything else becomes "on" and the mark is set.
  const bool liga = LeConfig(kAplicacao, "LinhaUlt", "LinhaUlt") != "on";
  GravaConfig(kAplicacao, "LinhaUlt", "LinhaUlt", liga ? "on" : "");
  DefineMarcado("mnuLinhaUlt", kSemIndice, liga);
  RepintaJanela1(graficos);
}

void mnuProlongDir_Click(const GraficosDoProcesso& graficos) {
  const bool liga = !Marcado("mnuProlongDir");
  // The key carries the window number between the prefix and "-1", so window 3 writes the prefix
  // followed by "3-1" and other windows keep their own choice.
  GravaConfig(kAplicacao, kSecaoPref, std::string(kPrefixoProlongDir) + std::to_string(SessaoAtual().NumJanela) + "-1",
              liga ? "off" : "False");
  DefineMarcado("mnuProlongDir", kSemIndice, liga);
  RepintaJanela1(graficos);
}

void mnuManuFlecha_Click(const GraficosDoProcesso& graficos) {
  if (LeConfig(kAplicacao, "mnuManuFlecha", "mnuManuFlecha") == "on") {
    GravaConfig(kAplicacao, "mnuManuFlecha", "mnuManuFlecha", "");
    DefineMarcado("mnuManuFlecha", kSemIndice, false);
    RepintaJanela1(graficos);
    Informa("Manipulação de Flechas fora da barra Desabilitada com sucesso.", "Sucesso");
    return;
  }
  // Only switching on asks first; any answer but Sim leaves the stored text, the mark and the
  // chart as they were.
  const RespostaMsg r = CaixasDosMenus().Mensagem(
      "Deseja realmente habilitar a manipulação de Flechas fora da barra?\r\n\r\n"
      "Obs:   Isso pode gerar relatórios inconsistentes e operações\r\n"
      "perdedoras, ative apenas se tiver um forte motivo para isso.",
      "Deseja realmente ativar esta permissão?", BotoesMsg::SimNao, IconeMsg::Pergunta);
  if (r != RespostaMsg::Sim) return;
  GravaConfig(kAplicacao, "mnuManuFlecha", "mnuManuFlecha", "on");
  DefineMarcado("mnuManuFlecha", kSemIndice, true);
  RepintaJanela1(graficos);
  Informa("Manipulação de Flechas fora da barra Habilitada com sucesso.", "Sucesso");
}

void mnuSemAfter_Click(const GraficosDoProcesso& graficos) {
  TrocaOpcaoDoItem("mnuSemAfter");
  // The custom studies' stored results were computed with the old bars.
  for (const char* secao : {"execEstPers", "execEstPers-Param", "execEstPers-Results", "execEstPers-ResultsGLOB"})
    ApagaConfig(kAplicacao, secao);
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception. A file that cannot be removed is passed over silently, as the code is never read.
  std::error_code erro;
  for (const auto& e : std::filesystem::directory_iterator(CaminhoPrograma(""), erro))
    if (e.path().extension() == ".eep") std::filesystem::remove(e.path(), erro);
  // 13 is the Enter key's code: the ticker box gets it as if the user had confirmed the symbol
  // again. It comes last, once the option has changed and the old study results have been cleared.
  int enter = 13;
  graficos.Janela(1)->txtTicker_KeyPress(enter);
}

void mnuAbreSugest_Click(const Registro& servicos) {
  const OpcaoMenu& o = *OpcaoDoItem("mnuAbreSugest");
  // The text is stored the other way round: empty means suggestions are on, so a click then stores
  // "1" and switches them off. The table must hold this item, as its entry is used without a test.
  if (LeConfig(kAplicacao, o.secao, o.chave).empty()) {
    DefineMarcado("mnuAbreSugest", kSemIndice, false);
    GravaConfig(kAplicacao, o.secao, o.chave, "1");
    Informa("Sugestão de gráficos desabilitada com sucesso.", "Sucesso");
    return;
  }
  // Qt stacks override cursors, so this call needs exactly one restore; a return added between the
  // two would leave the busy cursor on.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  DefineMarcado("mnuAbreSugest", kSemIndice, true);
  GravaConfig(kAplicacao, o.secao, o.chave, "");
  MontaSugestoes(servicos.Servico<ProgramaDoBanco>(), servicos.Servico<JanelaDosServicos>());
  QApplication::restoreOverrideCursor();
  Informa("Sugestão de gráficos habilitada com sucesso.", "Sucesso");
}

void mnuVincular_Click(int Index, const Registro& servicos) {
  const std::string chave = "mnuVincular(" + std::to_string(Index) + ")";
  if (Marcado("mnuVincular", Index)) {
    GravaConfig(kAplicacao, kSecaoPref, chave, "");
    return;
  }
  // The two items exclude each other: choosing one stores "on" for it, empties the other's text
  // and takes off the other's mark.
  if (Index == 0) {
    GravaConfig(kAplicacao, kSecaoPref, "mnuVincular(0)", "on");
    GravaConfig(kAplicacao, kSecaoPref, "mnuVincular(1)", "");
    DefineMarcado("mnuVincular", 1, false);
    GravaConfig(kAplicacao, kSecaoPref, "Vincular_Ativo(0)", "");
    return;
  }
  // The monitors are counted at the click, before anything is stored, so with a single monitor the
  // earlier choice stays in force.
  const int monitores = DetectaMonitores(servicos.Servico<SistemaMonitores>());
  if (monitores <= 1) {
    CaixasDosMenus().Mensagem("Este computador só possui 1 monitor. Esta função\r\nfica inativa nesta configuração.",
                              "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  GravaConfig(kAplicacao, kSecaoPref, "mnuVincular(0)", "");
  GravaConfig(kAplicacao, kSecaoPref, "mnuVincular(1)", "on");
  DefineMarcado("mnuVincular", 0, false);
  // Numbering starts at 1 here: two monitors empty Vincular_Ativo(1) and Vincular_Ativo(2), while
  // Vincular_Ativo(0) belongs to the other item's branch.
  for (int i = 1; i <= monitores; ++i)
    GravaConfig(kAplicacao, kSecaoPref, "Vincular_Ativo(" + std::to_string(i) + ")", "");
}

void mnuProxyClick() {
  // Runs before the session's proxy name and port are put in the text; those two appear only when
  // it reports an active proxy.
  const bool ativo = LeProxyIE();
  const Sessao& s = SessaoAtual();
  std::string texto = ativo ? "Proxy Ativo.\r\n\r\nProxy: " + s.ProxyName + "\r\nPorta: " + s.ProxyPort + "\r\n\r\n"
                            : std::string("Proxy Inativo.\r\n\r\n");
  // Where the Linux program reads its proxy: the settings store's "Proxy"
  // section (there is no browser setting to read); the downloads go
  // direct otherwise, whatever the environment says.
  texto +=
      "Para configurar um servidor proxy, grave nas configurações\r\ndo Quorvex (seção \"Proxy\") a chave "
      "\"ProxyEnable\" com 1\r\ne a chave \"ProxyServer\" com servidor:porta.\r\nAs variáveis de ambiente "
      "http_proxy e https_proxy\r\nnão são usadas.\r\n";
  Informa(texto, "Proxy");
}

}  // namespace

void mnuFundoPreto_Click(const GraficosDoProcesso& graficos) {
  // The mark flips first and the stored text is then taken from it, so swapping these steps would
  // store the old state. A second call undoes the first.
  DefineMarcado("mnuFundoPreto", kSemIndice, !Marcado("mnuFundoPreto"));
  const OpcaoMenu& o = *OpcaoDoItem("mnuFundoPreto");
  GravaConfig(kAplicacao, o.secao, ChaveOpcao(o, SessaoAtual().NumJanela),
              Marcado("mnuFundoPreto") ? "True" : "False");
  RepintaJanela1(graficos);
}

void mnuMeusDados_Click(const Registro& servicos) {
  const Sessao& s = SessaoAtual();
  if (s.SoMLP) {
    Informa("Função não disponível neste acesso.", "Programa VUD Off-line");
    return;
  }
  // Off-line it says so itself.
  AbreMeusDados(&Menus(), CaixasDosMenus(), servicos.Servico<ControleInet>());
}

void mnuManuOutros_Click(int Index, const Registro& servicos) {
  // The cases follow the item's index in the menu; 3 and other indexes without a case do nothing.
  switch (Index) {
    case 0: mnuProxyClick(); break;
    case 1:
      DetectaMonitores(servicos.Servico<SistemaMonitores>());
      break;
    case 2: mnuAgente_Click(); break;
    case 4: {
      // The studies menu pops up at the mouse a moment after this menu has
      // closed, through chart window 1's header timer.
      servicos.Servico<GraficosDoProcesso>().Janela(1)->AdiaMenuEstudos();
      break;
    }
    default: break;
  }
}

void LigaComandosManutencao(const Registro& servicos) {
  // The chart windows' table is looked up as a command runs, as the other
  // services are: a registry without chart windows still connects.
  auto graficos = [&servicos]() -> const GraficosDoProcesso& { return servicos.Servico<GraficosDoProcesso>(); };
  // The handlers keep a reference to the registry, not a copy, so it must outlive the menu
  // connections. The chart windows are looked up at each click.
  LigaMenu("mnuFundoPreto", [graficos](int) { mnuFundoPreto_Click(graficos()); });
  LigaMenu("mnuFundoVerdeVermelho", [graficos](int) {
    DefineMarcado("mnuFundoVerdeVermelho", kSemIndice, !Marcado("mnuFundoVerdeVermelho"));
    const OpcaoMenu& o = *OpcaoDoItem("mnuFundoVerdeVermelho");
    GravaConfig(kAplicacao, o.secao, ChaveOpcao(o, SessaoAtual().NumJanela),
                Marcado("mnuFundoVerdeVermelho") ? "True" : "False");
    RepintaJanela1(graficos());
  });
  LigaMenu("mnuLVertIntra", [graficos](int) {
    TrocaOpcaoDoItem("mnuLVertIntra");
    RepintaJanela1(graficos());
    Informa("Alteração efetuada com sucesso.", "Sucesso");
  });
  LigaMenu("mnuLoteBovespa", [](int) {
    TrocaOpcaoDoItem("mnuLoteBovespa");
    Informa("Alteração efetuada com sucesso.", "Sucesso");
  });
  // These switches need neither a repaint nor a message. Each handler copies the pointer to its
  // name, which stays valid after the loop because it points to a string literal.
  for (const char* item : {"mnuUsaTemp", "mnuNetAntiga", "mnuUltLayout", "mnuDireitaEsquerda", "mnuILenta"})
    LigaMenu(item, [item](int) { TrocaOpcaoDoItem(item); });
  LigaMenu("mnuSemAfter", [graficos](int) { mnuSemAfter_Click(graficos()); });
  LigaMenu("mnuAbreSugest", [&servicos](int) { mnuAbreSugest_Click(servicos); });
  LigaMenu("mnuVincular", [&servicos](int i) { mnuVincular_Click(i, servicos); });
  LigaMenu("mnuManuOutros", [&servicos](int i) { mnuManuOutros_Click(i, servicos); });
  LigaMenu("mnuMeusDados", [&servicos](int) { mnuMeusDados_Click(servicos); });
  LigaMenu("mnuMVFibo", [graficos](int) { mnuMVFibo_Click(graficos()); });
  LigaMenu("mnuLinhaUlt", [graficos](int) { mnuLinhaUlt_Click(graficos()); });
  LigaMenu("mnuProlongDir", [graficos](int) { mnuProlongDir_Click(graficos()); });
  LigaMenu("mnuManuFlecha", [graficos](int) { mnuManuFlecha_Click(graficos()); });
  LigaMenu("mnuRestaura", [](int) { RestauraConfig(CaixasDosMenus()); });
  // Hidden in the menu; the outcome is told as the backup gives it.
  LigaMenu("mnuBUPGeral", [](int) {
    const bool ok = BackupGeral(CaminhoPrograma("Arquivos"));
    CaixasDosMenus().Mensagem(ok ? "Sucesso !" : "Erro !", kAplicacao, BotoesMsg::Ok,
                              ok ? IconeMsg::Informacao : IconeMsg::Critico);
  });
}

}  // namespace qv
