#include "menus/comandos_arquivo.h"

#include "app/controle_inet.h"
#include "app/programas_auxiliares.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/janela/descarga_janela.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/servicos_janela.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "menus/abre_no_desktop.h"
#include "menus/comandos_exportar.h"
#include "menus/conexao_programa.h"
#include "menus/despacho_menus.h"
#include "menus/frm_dde.h"
#include "menus/ids_comandos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"

#include <cstdio>

namespace qv {

namespace {

// The DDE server of the spreadsheet link: the link's Linux back end is not
// built, so on-line the user hears so.
void AbreServidorDDE() {
  if (SessaoAtual().ModoTeste == "Teste") {
    Informa("Não é possível abrir o Servidor DDE off-line.", "Servidor DDE", IconeMsg::Critico);
    return;
  }
  RecursoIndisponivel();
}

std::string NomeArquivoJanelas(const Relogio& relogio) {
  const DataHora a = relogio.Agora();
  char nome[40];
  // The date and time as the program writes them: yyyymmdd and the minutes
  // and seconds.
  std::snprintf(nome, sizeof nome, "Janelas %04d%02d%02d%02d%02d", a.ano, a.mes, a.dia, a.minuto, a.segundo);
  return nome;
}

}  // namespace

std::string SalvarConfigJan(const GraficosDoProcesso& graficos, int Index) {
  if (Index != 1) return SalvarConfigJan(JanelasDaSessao());
  // The text as the settings copy holds it; the copy itself is left as it was.
  const std::string anterior = LeConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas);
  const std::string texto = SalvarConfigJan(JanelasDaSessao());
  GravaConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas, anterior);
  const std::string arquivo = CaixasDosMenus().SalvaArquivo(
      "Salvar Config de Janelas", "Arquivo de Config de Janelas (*.jan)|*.jan", CaminhoPrograma("Arquivos"),
      NomeArquivoJanelas(graficos.Janela(1)->Servicos().Servico<Relogio>()));
  if (arquivo.empty()) return texto;
  GravaArquivoTexto(texto, arquivo);
  Informa("Arquivo salvo com sucesso.", "Sucesso");
  return texto;
}

void mnuArquivo_Click(const Registro& servicos, int Index) {
  const std::string c = LegendaCanonica("mnuArquivo", Index);
  // Chart window 1 as the chosen item needs it: the market windows are the
  // commands registered in the registry it was built with, and without it
  // there is nothing to open them over.
  auto janela1 = [&servicos] { return servicos.Servico<GraficosDoProcesso>().Janela(1); };
  if (c == kLegendaConectar || c == kLegendaDesconectar) {
    mnuConectar_Click(janela1()->Servicos().Servico<ProcessoConexao>());
  } else if (c == "&Livro de Ofertas e Negociação ON-LINE") {
    AbreZQBook(CaixasDosMenus(), InetDosMenus());
  } else if (c == "Atualizar &Dados") {
    Informa("Não é necessário atualizar dados manualmente, navegue diretamente para o ativo desejado.",
            "Informação");
  } else if (c == "&Nova Janela de Gráfico") {
    janela1()->mnuJanela2_Click();
  } else if (c == "Abrir &Pasta Arquivos") {
    AbreNoDesktop(CaminhoPrograma("Arquivos"), "a pasta");
  } else if (c == "Abrir Servidor &DDE") {
    AbreServidorDDE();
  } else if (c == "Salvar Config de Janelas") {
    SalvarConfigJan(servicos.Servico<GraficosDoProcesso>(), 1);
  } else if (c == "Ativos dos Índices (i&B) e Layouts") {
    // Opened by the user: the start opens it again until the user closes it.
    GravaConfig(kAplicacao, kSecaoPref, "mnuIBOV", "");
    ComandosGrafico* j = janela1();
    if (!j || !ExecutaComando(j->Servicos(), kComandoAbreIndice)) return RecursoIndisponivel();
    DefineMarcado("mnuArquivo", 19, true);
  } else if (c == "A&gências de Notícias") {
    janela1()->mnuNoticias_Click();
  } else if (c == "&Ticker de Cotações") {
    janela1()->mnuTicker_Click();
  } else if (c == "&Ver Lista com Todos os Ativos") {
    janela1()->mnuAtivos_Click();
  } else if (c == "&Fórum - Quorvex") {
    AbreNoDesktop(SitePrincipal() + "/forum", "a página");
  } else if (c == "&Sair") {
    janela1()->fm_Click(11);
  } else if (c == "&Imprimir") {
    mnuImprimir_Click(*janela1());
  } else if (c == "Ativar Link DDE com E&xcel") {
    MostraFrmDDE(CaixasDosMenus(), servicos.Servico<GraficosDoProcesso>());
  } else if (c == "&Abrir Layout") {
    janela1()->mnuAbrirSalvar_Click(0);
  } else if (c == "&Salvar Layout") {
    janela1()->mnuAbrirSalvar_Click(1);
  } else if (c == "Últimas &Cotações de Fechamento") {
    janela1()->JanelaQt()->show();
    ExecutaRegistrado(janela1()->Servicos(), kComandoUltimasCotacoes);
  } else if (c == "Agências de Notícias - B&usca por notícias") {
    ExecutaRegistrado(janela1()->Servicos(), kComandoJanelaNoticias);
  } else if (c == "Enviar Análise Gráfica") {
    // Only a session with the publishing right offers it.
    if (SessaoAtual().Log_AnaliseGraf != "True") return;
    ExecutaRegistrado(servicos, kComandoEnviaAnalise);
  }
  // Any other caption (separators, items that open a sub-menu) does nothing.
}

void LigaComandosArquivo(const Registro& servicos) {
  LigaMenu("mnuArquivo", [&servicos](int Index) { mnuArquivo_Click(servicos, Index); });
}

}  // namespace qv
