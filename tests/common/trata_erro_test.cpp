/*
 * Checks that TrataErro puts each failure in front of the stored ones, copies the plain record to
 * the session and picks its message by the error number, and that SalvaJPG either writes a JPEG or
 * reports its failure through that same log. Answers are queued in DialogosRoteiro before the call
 * that needs them, and Mostrados tells afterwards what was shown. ErroAtual and SessaoAtual are
 * shared by the whole program, so the tests that depend on them set or overwrite their values
 * first. The record counts expect an empty log after each new PastaTemporaria.
 */
#include "common/trata_erro.h"

#include "abridor_falso.h"
#include "common/base64.h"
#include "common/salva_jpg.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/versao.h"
#include "platform/armazem_config.h"
#include "platform/caixa_desenho.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::AbridorFalso;
using teste::PastaTemporaria;

// The items of Quorvex\Error\Error decoded, newest first; each must end in "_".
std::vector<std::string> RegistrosGravados() {
  const std::string valor = LeConfig("Quorvex", "Error", "Error");
  std::vector<std::string> registros;
  size_t inicio = 0;
  // "_" is no letter of standard Base64, so it can part the items. With "QQ==_Qg==_" the first
  // pass finds fim 4 and decodes "A", the second starts at 5, finds 9 and decodes "B", and inicio
  // ends at 10, the size.
  for (size_t fim; (fim = valor.find('_', inicio)) != std::string::npos; inicio = fim + 1)
    registros.push_back(DecodificaBase64(valor.substr(inicio, fim - inicio)));
  // An unclosed item leaves inicio short of the size. An empty store gives 0 and 0, so it passes
  // with no records. EXPECT is needed here, because ASSERT cannot stand in a function that returns
  // a value.
  EXPECT_EQ(inicio, valor.size()) << "text after the last \"_\": " << valor;
  return registros;
}

// Builds the plain text of a record around its fields. The version comes from the program, so a
// new version does not break the expected texts.
std::string Registro(const std::string& resto) { return "Erro&" + resto + "&X=" + VersaoTexto(); }

TEST(TrataErro, CadaFalhaVaiNaFrenteDasAnteriores) {
  PastaTemporaria pasta;
  DialogosRoteiro roteiro;

  // None of these descriptions begins with "A1 ", and no message follows. The next test uses the
  // same number 5 with "A1 " in front and gets one.
  TrataErro(roteiro, "ConDB", 1, "5", "primeira");
  TrataErro(roteiro, "frmCarteira", 2, "5", "segunda falha");
  TrataErro(roteiro, "ConDB", 3, "11", "terceira");

  const std::string valor = LeConfig("Quorvex", "Error", "Error");
  const std::string r1 = Registro("F=ConDB&I=1&E=5&D=primeira");
  // The space of "segunda falha" becomes "_" inside the record. It is coded together with the
  // rest, so it cannot be taken for the "_" that closes an item.
  const std::string r2 = Registro("F=frmCarteira&I=2&E=5&D=segunda_falha");
  const std::string r3 = Registro("F=ConDB&I=3&E=11&D=terceira");
  // The raw text pins the layout: newest first, each record coded by itself, and a "_" after the
  // oldest too.
  EXPECT_EQ(valor, CodificaBase64(r3) + "_" + CodificaBase64(r2) + "_" + CodificaBase64(r1) + "_");
  EXPECT_EQ(RegistrosGravados(), (std::vector<std::string>{r3, r2, r1}));
  // The session keeps just the latest record, uncoded.
  EXPECT_EQ(SessaoAtual().StatsErro, r3);
  EXPECT_TRUE(roteiro.Mostrados().empty());
}

TEST(TrataErro, DescricaoLimpaNoRegistroEAvisoDeFechamento) {
  PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Ok);

  // A long description also crosses Base64's 64-character line breaks.
  auto& erro = ErroAtual();
  // erro is a reference to the shared error, so these assignments are what the one-argument
  // TrataErro reads.
  erro.ErroLocal = "frmLancador";
  erro.ErroIndice = 12;
  erro.ErroNumero = "5";
  erro.ErroDescricao = "A1 Falha d'água na conexão com o banco de dados principal do usuário";
  TrataErro(roteiro);

  // In the record "A1 " is dropped, spaces turn into "_", and accents and the apostrophe go:
  // "d'água" becomes "dagua". The message checked below drops "A1 " as well but keeps the text as
  // a person would read it.
  const std::string esperado =
      Registro("F=frmLancador&I=12&E=5&D=Falha_dagua_na_conexao_com_o_banco_de_dados_principal_do_usuario");
  EXPECT_EQ(SessaoAtual().StatsErro, esperado);
  EXPECT_EQ(RegistrosGravados(), std::vector<std::string>{esperado});

  // Fatal on purpose: the next line indexes the first dialogue.
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  const auto& aviso = roteiro.Mostrados()[0];
  EXPECT_EQ(aviso.titulo, "Erro Nº: 5");
  EXPECT_EQ(aviso.texto,
            "O Quorvex será fechado devido ao seguinte erro:\r\n\r\n"
            "Falha d'água na conexão com o banco de dados principal do usuário\r\n\r\n"
            "Para mais informações entre em contato pelo e-mail\r\nsuporte@quorvex.com.br\r\n\r\n"
            "ou do nosso fórum\r\nhttps://www.quorvex.com.br/forum");
  EXPECT_EQ(aviso.botoes, BotoesMsg::Ok);
  EXPECT_EQ(aviso.icone, IconeMsg::Critico);
  EXPECT_FALSE(roteiro.HouveInesperado());
  // The values stay as the caller set them.
  EXPECT_EQ(erro.ErroIndice, 12);
}

TEST(TrataErro, EnderecosVemDasConfiguracoes) {
  PastaTemporaria pasta;
  // The stored site ends in "/" and the message just appends "forum" to it. With nothing stored,
  // the test above gets the built-in addresses.
  ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:1/"));
  ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "EmailSuporte", "ajuda@exemplo.com.br"));
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Ok);

  TrataErro(roteiro, "frmLancador", 1, "91", "A1 dois termos");

  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto,
            "O Quorvex será fechado devido ao seguinte erro:\r\n\r\ndois termos\r\n\r\n"
            "Para mais informações entre em contato pelo e-mail\r\najuda@exemplo.com.br\r\n\r\n"
            "ou do nosso fórum\r\nhttp://127.0.0.1:1/forum");
  EXPECT_EQ(SessaoAtual().StatsErro, Registro("F=frmLancador&I=1&E=91&D=dois_termos"));
}

// Runs one failure for each row. 429 and 430 quote the description whole, "A1 " included, while
// -2147467259 shows it alone, without "A1 " or the quotes. 3704 stays silent even with "A1 ", and
// an empty number still gives a message whose title ends after the colon.
TEST(TrataErro, MensagemPeloNumero) {
  const std::string instalacao =
      "A instalação do seu Quorvex está incompleta, por isso,\r\no sistema está gerando o seguinte erro:"
      "\r\n\r\n- A1 Componente 'x' ausente\r\n\r\nPara corrigir a sua instalação e voltar a usar o Quorvex"
      "\r\nnormalmente clique em \"OK\", para deixar o software clique em\r\n\"Cancelar\".";
  // When mostra is false the remaining fields are not compared. An empty texto in a row that does
  // show a message means its text is left unchecked.
  const struct Caso {
    std::string numero, descricao;
    bool mostra;
    std::string titulo, texto;
    BotoesMsg botoes;
    IconeMsg icone;
  } casos[] = {
      {"429", "A1 Componente 'x' ausente", true, "Instalação Incompleta - Erro Nº: 429", instalacao,
       BotoesMsg::OkCancelar, IconeMsg::Exclamacao},
      {"430", "A1 Componente 'x' ausente", true, "Instalação Incompleta - Erro Nº: 430", instalacao,
       BotoesMsg::OkCancelar, IconeMsg::Exclamacao},
      {"35761", "A1 qualquer", true, "Erro", "Conexão com o servidor perdida.\r\n\r\nPor favor, tente novamente!",
       BotoesMsg::Ok, IconeMsg::Critico},
      {"3704", "A1 Operação não permitida", false, "", "", BotoesMsg::Ok, IconeMsg::Nenhum},
      {"-2147467259", "A1 Não foi possível 'abrir' a conexão", true, "Erro",
       "Não foi possível abrir a conexão", BotoesMsg::Ok, IconeMsg::Critico},
      {"7", "Sem memória", false, "", "", BotoesMsg::Ok, IconeMsg::Nenhum},
      {"", "A1 sem número", true, "Erro Nº: ", "", BotoesMsg::Ok, IconeMsg::Critico},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    // Made anew for each row, so that the log holds one record and not those of the rows before.
    PastaTemporaria pasta;
    DialogosRoteiro roteiro;
    if (c.mostra) roteiro.RespondeMensagem(RespostaMsg::Ok);
    // Cancel, so that the installation message opens nothing here.
    if (c.botoes == BotoesMsg::OkCancelar) {
      // Limpa comes between the two answers so that the Ok queued above is not the first one
      // given.
      roteiro.Limpa();
      roteiro.RespondeMensagem(RespostaMsg::Cancelar);
    }

    TrataErro(roteiro, "ConDB", 4, c.numero, c.descricao);

    // The silent numbers, 3704 and 7, are recorded as well.
    EXPECT_EQ(RegistrosGravados().size(), 1u);
    ASSERT_EQ(roteiro.Mostrados().size(), c.mostra ? 1u : 0u);
    EXPECT_FALSE(roteiro.HouveInesperado());
    // With no dialogue there is no element 0 to read below.
    if (!c.mostra) continue;
    const auto& m = roteiro.Mostrados()[0];
    EXPECT_EQ(m.titulo, c.titulo);
    if (!c.texto.empty()) {
      EXPECT_EQ(m.texto, c.texto);
    }
    EXPECT_EQ(m.botoes, c.botoes);
    EXPECT_EQ(m.icone, c.icone);
  }
}

TEST(TrataErro, InstalacaoIncompletaComOkAbreAPaginaDeAjuda) {
  PastaTemporaria pasta;
  AbridorFalso abridor(pasta);
  DialogosRoteiro roteiro;

  // Cancel goes first. Had it opened the page too, the address would stand twice in the list
  // compared at the end.
  roteiro.RespondeMensagem(RespostaMsg::Cancelar);
  TrataErro(roteiro, "frmLancador", 1, "429", "ActiveX component can't create object");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  TrataErro(roteiro, "frmLancador", 2, "429", "ActiveX component can't create object");
  EXPECT_FALSE(roteiro.HouveInesperado());

  // Opening runs apart from the call, so the test waits for the opener's record to reach the
  // count.
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  // A page opened after both shows whether Cancel opened anything first.
  ASSERT_TRUE(ExecutaShell("https://marca.invalid/fim"));
  ASSERT_TRUE(abridor.EsperaAbertos(2));
  // The wait above ends at two entries. This pause lets a surplus third one arrive, which the
  // comparison would then catch.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(abridor.Abertos(),
            (std::vector<std::string>{
                "https://www.quorvex.com.br/forum/display_topic_threads.asp?ForumID=1&TopicID=99&PagePosition=1",
                "https://marca.invalid/fim"}));
  // Both failures are logged, whichever button was pressed.
  EXPECT_EQ(RegistrosGravados().size(), 2u);
}

TEST(TrataErro, DevolveOCursorPadrao) {
  PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  // Qt stacks override cursors. Two are pushed, so restoring once would leave the wait cursor in
  // force; overrideCursor gives null only when the stack is empty.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::setOverrideCursor(Qt::BusyCursor);

  TrataErro(roteiro, "frmGraphic1", 1, "5", "x");

  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- SalvaJPG -----------------------------------------------------------

QImage Quadros() {
  // Three coloured quarters, with the top right one left white by the fill. The colours meet at x
  // = 32 and y = 24.
  QImage imagem(64, 48, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.fillRect(0, 0, 32, 24, QColor(200, 30, 40));
  p.fillRect(32, 24, 32, 24, QColor(20, 60, 220));
  p.fillRect(0, 24, 32, 24, QColor(0, 192, 0));
  return imagem;
}

// Mean absolute difference per channel. The encoder halves the colour
// resolution, so single pixels at colour edges may differ a lot even at
// quality 100; the mean stays small.
double DiferencaMedia(const QImage& a, const QImage& b) {
  // Loops over the size of a, so b must be at least as large, and the callers assert equal sizes
  // first. On a 2 by 1 image where one pixel's red is off by 6, the result is 6 / (3 * 2 * 1) = 1.
  double soma = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      soma += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
  return soma / (3.0 * a.width() * a.height());
}

TEST(SalvaJPG, GravaUmJpegDaImagem) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("grafico.jpg");
  // A file already stands under the name, so the save has to replace it.
  teste::GravaArquivo(arquivo, "antigo");
  const QImage original = Quadros();

  ASSERT_EQ(SalvaJPG(original, arquivo, 100), 0);

  QImageReader leitor(QString::fromStdString(arquivo));
  EXPECT_EQ(leitor.format(), "jpeg");
  const QImage lida = leitor.read();
  ASSERT_EQ(lida.size(), original.size());
  EXPECT_LT(DiferencaMedia(lida, original), 4.0);
  // A flat area keeps its colour.
  EXPECT_LE(std::abs(lida.pixelColor(8, 8).red() - 200), 4);
  // A successful save logs nothing.
  EXPECT_EQ(LeConfig("Quorvex", "Error", "Error"), "");
  // Nothing is left of the temporary file it was written under.
  int comNome = 0;
  // Each name that starts with "grafico" adds 1. A leftover such as "grafico.tmp" would bring the
  // count to 2.
  for (const auto& item : std::filesystem::directory_iterator(pasta.Caminho()))
    comNome += item.path().filename().string().starts_with("grafico");
  EXPECT_EQ(comNome, 1);
}

TEST(SalvaJPG, QualidadeChegaAoCodificadorEACaixaDeDesenho) {
  PastaTemporaria pasta;
  // Noise compresses badly, so the quality setting shows clearly in the file size.
  QImage ruido(96, 96, QImage::Format_RGB32);
  uint32_t semente = 12345;
  for (int y = 0; y < ruido.height(); ++y)
    for (int x = 0; x < ruido.width(); ++x) {
      // Unsigned arithmetic wraps by definition, and the fixed seed gives the same picture on
      // every run.
      semente = semente * 1103515245u + 12345u;
      // The shift drops the low bits, which repeat quickly in a generator of this kind, and leaves
      // 24 bits for the three channels.
      ruido.setPixel(x, y, semente >> 8);
    }
  ASSERT_EQ(SalvaJPG(ruido, pasta.Arquivo("q100.jpg"), 100), 0);
  ASSERT_EQ(SalvaJPG(ruido, pasta.Arquivo("q10.jpg"), 10), 0);
  EXPECT_GT(std::filesystem::file_size(pasta.Arquivo("q100.jpg")),
            2 * std::filesystem::file_size(pasta.Arquivo("q10.jpg")));

  CaixaDesenho caixa;
  caixa.resize(80, 60);
  caixa.Tela().Caixa(0, 0, 40, 30, 255, true);
  // The overload for the drawing box must save the same picture that Imagem returns.
  ASSERT_EQ(SalvaJPG(caixa, pasta.Arquivo("caixa.jpg"), 100), 0);
  const QImage lida(QString::fromStdString(pasta.Arquivo("caixa.jpg")));
  ASSERT_EQ(lida.size(), caixa.Imagem().size());
  EXPECT_LT(DiferencaMedia(lida, caixa.Imagem()), 4.0);
}

// status is the number that ends the description. One row has a good image but no folder, the
// other a good folder but a null image.
TEST(SalvaJPG, FalhaDevolveUmERegistraSemMensagem) {
  const struct {
    const char* nome;
    bool imagemVazia;
    std::string relativo, status;
  } casos[] = {
      {"pasta inexistente", false, "nao_existe/grafico.jpg", "7"},
      {"imagem vazia", true, "grafico.jpg", "2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    // The caller states the place beforehand. SalvaJPG fills in the number and the description
    // itself, and the record joins both.
    ErroAtual().ErroLocal = "frmGraphic1";
    ErroAtual().ErroIndice = 40;

    EXPECT_EQ(SalvaJPG(c.imagemVazia ? QImage() : Quadros(), pasta.Arquivo(c.relativo), 100), 1);

    EXPECT_EQ(ErroAtual().ErroNumero, "98775");
    EXPECT_EQ(ErroAtual().ErroDescricao, "Cannot save the image, error number " + c.status);
    // Comparing the whole list also proves that the failure was logged once. The comma survives
    // the clean-up while the spaces become "_".
    EXPECT_EQ(RegistrosGravados(),
              std::vector<std::string>{
                  Registro("F=frmGraphic1&I=40&E=98775&D=Cannot_save_the_image,_error_number_" + c.status)});
    // In the null image row the folder exists, so this shows that no empty file was created.
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo(c.relativo)));
  }
}

}  // namespace
}  // namespace qv
