/*
 * Checks which web page each menu choice leads to, comparing the address, the window title and
 * whether the page opens in the program's window or in the browser. Pages are looked up by caption
 * or by group and index, and a choice without a page gives an empty result. The server is passed
 * in for some pages, while others start from the site functions, so expected addresses are built
 * from the same source.
 */
#include "menus/paginas_menus.h"

#include "common/enderecos.h"
#include "menus/enderecos_menus.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Passed as the server, so the expected addresses below can be written out in full.
constexpr const char* kServico = "https://servico.teste";

// The test framework builds a new fixture for each test, so each one runs with its own temporary
// folder.
class PaginasMenus : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta_;
};

TEST_F(PaginasMenus, IndicadoresAbremAPaginaDoAtivoNaJanelaDoPrograma) {
  EXPECT_EQ(PaginaAjustes(kServico, "PETR4"),
            (PaginaWeb{ViaPagina::JanelaPrograma, "Ver correções de preço deste Ativo",
                       "https://servico.teste/cotacoes/ajustes.asp?Ativo=PETR4"}));
  EXPECT_EQ(PaginaDemonstracaoResumida(kServico, "IBOV").titulo, "Demonstração Financeira Resumida de IBOV");
  // The caption selects the Tipo and Sub parameters, here 2 and 1, and is matched exactly as
  // spelled.
  EXPECT_EQ(PaginaFundamentos(kServico, "Informaçõess Trimestrais - ITR (último)", "VALE3")->url,
            "https://servico.teste/fundamentalista/default.asp?Tipo=2&Sub=1&Ativo=VALE3");
  // Searching backwards from position 0 tests for a prefix: the address must begin with the search
  // for PETR4, and what follows the "&" is left open.
  EXPECT_EQ(PaginaDadosCompanhia("PETR4").url.rfind(SiteBusca() + "/search?q=PETR4&", 0), 0u);
  // The exchange's page names are the other way round from the captions.
  EXPECT_NE(PaginaIndicadores(kServico, "Carteira do Índice Bovespa &Teórica Diária")->url.find("Quadrimestre"),
            std::string::npos);
  EXPECT_NE(PaginaIndicadores(kServico, "Carteira do Í&ndice Bovespa Atual")->url.find("ResumoCarteiraTeorica"),
            std::string::npos);
  // The "&" that marks the shortcut letter is needed to find the page but is dropped from the
  // title shown.
  EXPECT_EQ(PaginaIndicadores(kServico, "Classificação &Setorial")->titulo, "Classificação Setorial");
  EXPECT_FALSE(PaginaIndicadores(kServico, "-"));
  EXPECT_FALSE(PaginaIndicadores(kServico, "Classificação Setorial"));  // "&" counts
}

TEST_F(PaginasMenus, UmAtivoDigitadoNaoAcrescentaParametrosAoEndereco) {
  // Left unescaped, "&" would start a second parameter, "#" would cut off the rest as a fragment,
  // and a blank is not valid in an address.
  const std::string url = PaginaAjustes(kServico, "X&Tipo=9#a b").url;
  EXPECT_EQ(url.find("&Tipo"), std::string::npos);
  EXPECT_EQ(url.find('#'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  // An empty asset still gives the page, with an empty parameter.
  EXPECT_EQ(PaginaAjustes(kServico, "").url, "https://servico.teste/cotacoes/ajustes.asp?Ativo=");
}

TEST_F(PaginasMenus, MenuAjudaEscolhePelaLegendaExata) {
  const std::string site = SitePrincipal();
  struct Caso {
    const char* legenda;
    AcaoAjuda acao;
    std::string url;
  };
  // The last two captions differ from "&Ajuda Geral" only by the missing "&" or by lower case, and
  // both must find nothing.
  const Caso casos[] = {
      {"&Ajuda Geral", AcaoAjuda::Pagina, site + "/ajuda"},
      {"A&uto Análise", AcaoAjuda::Pagina, site + "/ajuda/ajuda.asp?id=40"},
      {"&Estratégias de Compra e Venda", AcaoAjuda::Pagina, site + "/forum/a3"},
      {"Verificar &Ordens", AcaoAjuda::Pagina, site + "/ajuda/ajuda.asp?id=30"},
      {"Vídeo-A&ulas", AcaoAjuda::Pagina, SiteVideos()},
      {"Dúvidas sobre &Tributação", AcaoAjuda::Pagina, site + "/newsletter/default.asp?Data=13/10/2008&Email="},
      {"Comandos &Gerais", AcaoAjuda::ComandosGerais, ""},
      {"Atualizar Versão", AcaoAjuda::AtualizaVersao, ""},
      {"&Sobre", AcaoAjuda::Sobre, ""},
      {"Instalar Versão Beta de Testes", AcaoAjuda::VersaoBeta, ""},
      {"-", AcaoAjuda::Nenhuma, ""},
      {"Ajuda Geral", AcaoAjuda::Nenhuma, ""},
      {"&ajuda geral", AcaoAjuda::Nenhuma, ""},
  };
  for (const Caso& c : casos) {
    const ComandoAjuda cmd = ComandoMenuAjuda(c.legenda, "");
    EXPECT_EQ(cmd.acao, c.acao) << c.legenda;
    // Actions that open no page must leave the address empty, so this comparison holds for every
    // row.
    EXPECT_EQ(cmd.pagina.url, c.url) << c.legenda;
    if (cmd.acao == AcaoAjuda::Pagina) {
      EXPECT_EQ(cmd.pagina.via, ViaPagina::Navegador) << c.legenda;
    }
  }
}

TEST_F(PaginasMenus, AjudaDatadaVaiPelaNewsletterDoAssinanteQuandoHaEmail) {
  const std::string site = SitePrincipal();
  EXPECT_EQ(PaginaAjudaEstudo(GrupoAjuda::Osciladores, "Ajuda - Osc Didi", "a+b@x.com"),
            (PaginaWeb{ViaPagina::JanelaPrograma, "Ajuda - Osc Didi",
                       site + "/newsletter/zq.asp?Data=12/05/2008&Email=a%2Bb%40x%2Ecom"}));
  EXPECT_EQ(PaginaAjudaEstudo(GrupoAjuda::Rastreadores, "Ajuda - Didi", ""),
            (PaginaWeb{ViaPagina::Navegador, "", site + "/newsletter/default.asp?Data=12/05/2008&Email="}));
  // Help without a date ignores the e-mail: the address is the same with none and with "x@y". Both
  // captions lead to the same section of one page.
  EXPECT_EQ(PaginaAjudaEstudo(GrupoAjuda::Estudos, "Ajuda - Comp", "")->url, site + "/ajuda/ajuda.asp?id=5#1");
  EXPECT_EQ(PaginaAjudaEstudo(GrupoAjuda::Estudos, "Ajuda - LT", "x@y")->url, site + "/ajuda/ajuda.asp?id=5#1");
  EXPECT_NE(PaginaAjudaEstudo(GrupoAjuda::Osciladores, "Ajuda - Ind P/L", "")->url.find("12/01/2009"),
            std::string::npos);
  // Empty, blank and separator captions name no study, so no page may come back.
  for (const char* vazio : {"", " ", "-"}) {
    EXPECT_FALSE(PaginaAjudaEstudo(GrupoAjuda::Estudos, vazio, "")) << vazio;
    EXPECT_FALSE(PaginaAjudaEstudo(GrupoAjuda::Rastreadores, vazio, "")) << vazio;
  }
}

TEST_F(PaginasMenus, CaixaDeComandosGerais) {
  const std::string texto = TextoComandosGerais();
  EXPECT_EQ(texto.rfind("Digite as seguintes teclas sobre o gráfico para as funções:\r\n\r\n\"+\" = Usado", 0), 0u);
  EXPECT_NE(texto.find("\"Shift\" + \"0\" = Restaura as escalas padrão do gráfico.\r\n\r\n"), std::string::npos);
  EXPECT_TRUE(texto.ends_with("CHAT e FÓRUM deste\r\nsoftware através do menu Arquivo.")) << texto;
  size_t quebras = 0;
  // Stepping two characters passes the break just found. Without it the search would return the
  // same position forever; with it, the "\r\n\r\n" of a blank line counts as two breaks.
  for (size_t p = 0; (p = texto.find("\r\n", p)) != std::string::npos; p += 2) ++quebras;
  EXPECT_EQ(quebras, 16u);  // 17 lines, no break after the last
}

TEST_F(PaginasMenus, AulasECursosLevamAOrigemDaSessao) {
  const std::string portal = SitePortalEducativo();
  // The last argument sets the O parameter that ends the address: false gives OnLine and true
  // gives OffLine.mnu. Course numbers don't follow the index: item 0 is course 9 and item 2 is
  // course 7.
  EXPECT_EQ(PaginaVideo(GrupoVideo::Palestras, 0, false)->url, portal + "/web/?A=Gravado&CursoID=9&O=OnLine");
  EXPECT_EQ(PaginaVideo(GrupoVideo::Palestras, 2, true)->url, portal + "/web/?A=Gravado&CursoID=7&O=OffLine.mnu");
  EXPECT_EQ(PaginaVideo(GrupoVideo::AnaliseTecnica, 3, false)->url, portal + "/web/?A=Gravado&CursoID=6&O=OnLine");
  EXPECT_EQ(PaginaVideo(GrupoVideo::SuperSinais, 5, false)->url, portal + "/web/?A=Detalhes&Curso=SS&O=OnLine");
  EXPECT_EQ(PaginaVideo(GrupoVideo::Robo, 0, false)->url, portal + "/web/?A=Gravado&CursoID=18&O=OnLine");
  EXPECT_EQ(PaginaVideo(GrupoVideo::Robo, 4, false)->url, portal + "/web/?A=Detalhes&Curso=Robo&O=OnLine");
  EXPECT_EQ(PaginaVideo(GrupoVideo::Introducao, 3, true)->url, portal + "/web/?A=Detalhes&Curso=Intro&O=OffLine.mnu");
  EXPECT_EQ(PaginaVideo(GrupoVideo::Videos, 0, true)->url, SitePrincipal() + "/youtube/?O=OffLine.mnu");
  // This page carries no O parameter, even though the argument is true.
  EXPECT_EQ(PaginaVideo(GrupoVideo::Videos, 1, true)->url, SiteVideos() + "/");
  EXPECT_EQ(PaginaVideo(GrupoVideo::Videos, 7, false)->url, portal + "/web/?O=OnLine");
  // Submenu headers and separators.
  EXPECT_FALSE(PaginaVideo(GrupoVideo::Videos, 4, false));
  EXPECT_FALSE(PaginaVideo(GrupoVideo::AnaliseTecnica, 4, false));
  // Item 3 of this group does have a page, so an index without one can lie in the middle of a
  // group.
  EXPECT_FALSE(PaginaVideo(GrupoVideo::Introducao, 2, false));
}

}  // namespace
}  // namespace qv
