/*
 * Carries out the menu commands that open web pages, download analyses and the test version, and
 * drive the order panel and market windows. For a page, a builder turns the session's data and a
 * caption, index or symbol into an address, which goes to the program's browser; a builder that
 * gives no page makes the click do nothing. The symbol is either the text in the ticker box or the
 * one loaded in the chart, depending on the command. Downloads remove the earlier file before
 * fetching, so a leftover is not taken for the new one. Session flags can stop a command with a
 * message before it starts.
 */
#include "menus/comandos_paginas.h"
#include "menus/despacho_menus.h"

#include "app/controle_inet.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/arquivo_texto.h"
#include "common/envia_mensagem.h"
#include "common/navegador.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "common/shell.h"
#include "data/frm_atualizar.h"
#include "data/servicos.h"
#include "menus/liga_comandos_web.h"
#include "menus/menu_analises.h"
#include "menus/ids_comandos.h"
#include "menus/painel_ordens_menus.h"
#include "platform/armazem_config.h"
#include "platform/aplicacao.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QComboBox>

#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

// Changes only the letters a to z, so "petr4" becomes "PETR4" while digits and the bytes of
// accented letters pass unchanged, whatever the locale.
std::string Maiusculas(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Chart window 1 must be open, since the pointer is dereferenced without a test.
ComandosGrafico& Janela1(const Registro& servicos) { return *servicos.Servico<GraficosDoProcesso>().Janela(1); }
// What the ticker box of chart window 1 shows, and the symbol loaded.
std::string TextoTicker(const Registro& servicos) { return Janela1(servicos).TextoTicker(); }
// Asks the GraficoConsultado service rather than going through Janela1, so text typed in the
// ticker box is not what it reads.
std::string TagTicker(const Registro& servicos) { return servicos.Servico<GraficoConsultado>().SimboloGrafico(); }
// The program's browser.
NavegadorInterno& Navegador(const Registro& servicos) { return servicos.Servico<NavegadorInterno>(); }

bool Offline() { return SessaoAtual().ModoTeste == "Teste"; }

void AvisaOffline() {
  CaixasDosMenus().Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok,
                            IconeMsg::Informacao);
}

void AvisaJanelaPainel() {
  CaixasDosMenus().Mensagem("O DIRARADU só funciona nos gráficos de 1 a 5.", "Advertência", BotoesMsg::Ok,
                            IconeMsg::Exclamacao);
}

}  // namespace

// ---- Indicators ----

void mnuAjustes_Click(const Registro& servicos) {
  AbrePagina(Navegador(servicos), PaginaAjustes(SessaoAtual().SiteServico, Maiusculas(TextoTicker(servicos))));
}

void mnuAFResumo_Click(const Registro& servicos) {
  if (Offline()) return AvisaOffline();
  // Only the address takes the symbol in capitals; for a loaded "petr4" the page is asked for
  // "PETR4" and the title shows "petr4".
  const PaginaWeb p = PaginaDemonstracaoResumida(SessaoAtual().SiteServico, Maiusculas(TagTicker(servicos)));
  // The title names the symbol as loaded.
  AbrePagina(Navegador(servicos), {p.via, "Demonstração Financeira Resumida de " + TagTicker(servicos), p.url});
}

void mnuAFComp_Click(const Registro& servicos) { AbrePagina(Navegador(servicos), PaginaDadosCompanhia(Maiusculas(TextoTicker(servicos)))); }

void mnuIndicadores_Click(const std::string& legenda, const Registro& servicos) {
  if (auto p = PaginaIndicadores(SessaoAtual().SiteServico, legenda)) AbrePagina(Navegador(servicos), *p);
}

void mnuAF_Click(const std::string& legenda, const Registro& servicos) {
  if (auto p = PaginaFundamentos(SessaoAtual().SiteServico, legenda, Maiusculas(TextoTicker(servicos))))
    AbrePagina(Navegador(servicos), *p);
}

// ---- Help ----

void mnuAjuda_Click(const std::string& legenda, QWidget* dono, const Registro& servicos) {
  const ComandoAjuda c = ComandoMenuAjuda(legenda, SessaoAtual().Log_Email);
  // There is no default case: an action added to the enumeration without a case here would do
  // nothing when clicked.
  switch (c.acao) {
    case AcaoAjuda::Nenhuma:
      return;
    case AcaoAjuda::Pagina:
      return AbrePagina(Navegador(servicos), c.pagina);
    case AcaoAjuda::ComandosGerais:
      CaixasDosMenus().Mensagem(TextoComandosGerais(), "Ajuda - Comandos Gerais", BotoesMsg::Ok, IconeMsg::Nenhum);
      return;
    case AcaoAjuda::AtualizaVersao: {
      // The updater pauses the chart windows through the services chart
      // window 1 was built with; without that window there is nothing to
      // update.
      ComandosGrafico* janela1 = servicos.Servico<GraficosDoProcesso>().Janela(1);
      if (!janela1) return;
      frmAtualizar atualizador(janela1->Servicos().Servico<ProgramaDoAtualizador>(),
                               janela1->Servicos().Servico<Dialogos>(), ServicosBusca::Do(janela1->Servicos()), true,
                               dono);
      atualizador.exec();
      return;
    }
    case AcaoAjuda::Sobre:
      return ExecutaRegistrado(servicos, kComandoSobre);
    case AcaoAjuda::VersaoBeta: {
      const RespostaMsg r = CaixasDosMenus().Mensagem(
          "Esta opção instala uma versão ainda não oficial da plataforma, que pode conter bugs e problemas não "
          "desejados.\r\n\r\nTem certeza que deseja continuar?",
          "Versão de TESTES", BotoesMsg::SimNao, IconeMsg::Pergunta, 2);
      if (r != RespostaMsg::Sim) return;
      // A failed download stays silent; a build that cannot be trusted is told.
      const FimVersaoBeta fim = InstalaVersaoBeta();
      // Just these two outcomes get a message. A file that could not be written or started ends as
      // silently as a failed download, and so would any outcome added later.
      if (fim == FimVersaoBeta::DigestInvalido)
        CaixasDosMenus().Mensagem(
            "A versão de testes obtida do servidor não confere com a assinatura publicada.\r\n"
            "Por segurança ela não foi instalada.",
            "Versão de TESTES", BotoesMsg::Ok, IconeMsg::Critico);
      else if (fim == FimVersaoBeta::Recusada)
        CaixasDosMenus().Mensagem(
            "O endereço do servidor não usa conexão segura (https).\r\n"
            "Por segurança, programas só são baixados por conexão segura.",
            "Versão de TESTES", BotoesMsg::Ok, IconeMsg::Critico);
      return;
    }
  }
}

void mnuAjudaEstudo_Click(GrupoAjuda grupo, const std::string& legenda, const Registro& servicos) {
  if (auto p = PaginaAjudaEstudo(grupo, legenda, SessaoAtual().Log_Email)) AbrePagina(Navegador(servicos), *p);
}

void mnuAjudaSS_Click(int Index, const Registro& servicos) {
  AbreNewsletter(Navegador(servicos), Index, servicos.Servico<JanelaDosServicos>());
}

// Each step returns its own outcome as soon as it fails, and the program is started only after the
// download, the digest, the write and the permission change have all succeeded.
FimVersaoBeta InstalaVersaoBeta() {
  // The earlier build is removed before the first check, so a refused or failed attempt does not
  // leave it in the folder as if it were the new one.
  const std::string arquivo = CaminhoPrograma("BorvelBeta.exe");
  ::unlink(arquivo.c_str());
  const std::string url = UrlVersaoBeta(SessaoAtual().SiteServico);
  // A program is fetched over a protected connection only.
  if (!TransporteProtegido(url)) return FimVersaoBeta::Recusada;
  ControleInet inet;
  PreparaProxyInet(inet);
  const std::string bytes = inet.OpenURLBytes(url);
  // UltimaOk speaks of the latest request, so it has to be read before the digest is fetched
  // below. An empty answer counts as a failed download.
  if (!inet.UltimaOk() || bytes.empty()) return FimVersaoBeta::SemDownload;
  const std::string publicado = inet.OpenURLBytes(url + ".sha256");
  const std::string esperado = inet.UltimaOk() ? DigestPublicado(publicado) : std::string();
  // The digest is compared on the bytes in memory, before anything is written. A digest that could
  // not be fetched or read is empty and ends the same way as one that differs.
  if (esperado.empty() || CalculaSHA256(bytes) != esperado) return FimVersaoBeta::DigestInvalido;
  // The owner needs the execute permission that 0700 gives, or the file could not be started. If
  // the write or the permission change fails, the file is removed.
  if (!GravaArquivoBytes(arquivo, bytes) || ::chmod(arquivo.c_str(), 0700) != 0) {
    ::unlink(arquivo.c_str());
    return FimVersaoBeta::NaoIniciada;
  }
  return ExecutaShell(arquivo, "Open", "0", 1) ? FimVersaoBeta::Iniciada : FimVersaoBeta::NaoIniciada;
}

// ---- Chart analysis ----

void mnuVC_Click(GrupoVideo grupo, int Index, const Registro& servicos) {
  // The offline state goes to the page builder instead of stopping the command here, so no offline
  // message is shown.
  if (auto p = PaginaVideo(grupo, Index, Offline())) AbrePagina(Navegador(servicos), *p);
}

bool AbreAnaliseBaixada(const std::string& nome, bool lembra, const Registro& servicos) {
  // The name becomes part of both a file path and an address, so it is checked before either is
  // built.
  if (!NomeAnaliseValido(nome)) return false;
  const std::string arquivo = CaminhoPrograma(nome + ".zbl");
  ::unlink(arquivo.c_str());
  ControleInet& inet = servicos.Servico<ControleInet>();
  PreparaProxyInet(inet);
  const std::string bytes = inet.OpenURLBytes(UrlAnalise(nome));
  GravaArquivoBytes(arquivo, bytes);
  // Because the earlier copy was unlinked above, this asks about the file of the present download,
  // not one left from before.
  if (!ExisteArquivo(arquivo)) return false;
  // The crosshair goes off as the user's click on its box would turn it off.
  servicos.Servico<GraficosDoProcesso>().Janela(1)->DesligaCursor();
  // The flag travels as the command's number, 1 or 0, and the name as its text. The return value
  // below does not tell whether the command could open the analysis.
  ExecutaRegistrado(servicos, kComandoAbreAnalise, lembra ? 1 : 0, nome);
  return true;
}

void mnuAgrR_Click(const std::string& legenda, const Registro& servicos) {
  if (legenda == kLegendaAjudaRobos) return AbrePagina(Navegador(servicos), PaginaAjudaRobos());
  // Separators and items without a caption are not names; any other caption is taken as the name
  // of the analysis to download.
  if (legenda == "-" || legenda.empty()) return;
  AbreAnaliseBaixada(legenda, false, servicos);
}

void mnuAgr_Click(int Index, const std::string& legenda, const Registro& servicos) {
  if (Index <= 1) return;  // the submenu headers
  // The ticker box changes before the download, so it keeps the new text even when the analysis
  // does not arrive.
  servicos.Servico<GraficosDoProcesso>().Janela(1)->DefineTextoTicker(legenda);
  AbreAnaliseBaixada(legenda, false, servicos);
}

void mnuAt_Click(const Registro& servicos) { AbreAnaliseBaixada(TextoTicker(servicos), true, servicos); }

void mnuAT2_Click(const Registro& servicos) { frmATShow(Janela1(servicos), TextoTicker(servicos)); }

// ---- Click orders and order-book pop-ups ----

void mnuDiraradu_Click(const Registro& servicos) {
  if (SessaoAtual().SoMLP) {
    CaixasDosMenus().Mensagem("Função não disponível neste acesso.", "Programa VUD Off-line", BotoesMsg::Ok,
                              IconeMsg::Informacao);
    return;
  }
  // The window number is tested before the panel is looked up, so a window above the limit gets
  // the warning whether or not there is a panel.
  if (SessaoAtual().NumJanela > kMaiorJanelaPainel) return AvisaJanelaPainel();
  if (PainelOrdensMenus* painel = PainelOrdensDe(servicos)) return painel->Abre();
  RecursoIndisponivel();
}

void mnuClick_Click(int Index, const OrdemClick* ordem, const Registro& servicos, GraficoConsultado& janela1) {
  // The ticket request does not use the order panel, so it comes before the window limit and the
  // panel tests.
  if (Index == 2) {
    PedeBoletaClick(CaixasDosMenus(), janela1);
    return;
  }
  if (SessaoAtual().NumJanela > kMaiorJanelaPainel) return AvisaJanelaPainel();
  PainelOrdensMenus* painel = PainelOrdensDe(servicos);
  // A missing or unloaded panel sends the click through the panel's own command, which opens it or
  // tells why it cannot. The second test drops the order if the panel is still not loaded; it is
  // not kept for later.
  if (!painel || !painel->Carregado()) {
    mnuDiraradu_Click(servicos);
    if (!painel || !painel->Carregado()) return;
  }
  // Without an order the click may still have opened the panel above, but nothing is executed in
  // it. The same goes for an index and order that give no step.
  if (!ordem) return;
  if (const std::optional<PassoPainel> passo = PassoDaOrdem(Index, *ordem)) painel->Executa(passo->botao, passo->preco);
}

void mnuRankClick(int Index, const Registro& servicos) {
  if (Offline()) return AvisaOffline();
  ExecutaRegistrado(servicos, kComandoJanelaMercado, Index, TagTicker(servicos));
}

// The effects are independent, so one click may have several; they run in this order.
void AplicaEfeitoLivro(const EfeitoMenuLivro& efeito, bool resumo, const Registro& servicos,
                       GraficoConsultado& janela1) {
  // The section name holds the window number: window 2 stores its choice under "BookResumoN-2-1".
  if (efeito.gravaResumo)
    GravaConfig(kAplicacao, "BookResumoN-" + std::to_string(SessaoAtual().NumJanela) + "-1", "Resumo",
                resumo ? "True" : "False");
  if (efeito.enviaBoletaClick) PedeBoletaClick(CaixasDosMenus(), janela1);
  // A negative number means no market window; 0 is a valid index and opens one.
  if (efeito.janelaMercado >= 0) mnuRankClick(efeito.janelaMercado, servicos);
}

}  // namespace qv
