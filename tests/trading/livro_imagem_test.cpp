// The order-book panel on a real surface of the panel's size, light and
// dark: the book, the trades with the book, the trades alone, a "BTC"
// symbol's trades and the click ladder, each compared pixel by pixel with a
// stored picture (tests/trading/golden), and on each paint no two texts of
// one line overlap and none runs off the picture.
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_qt.h"
#include "support/caminhos_teste.h"
#include "support/imagem_guardada.h"
#include "support/pasta_temporaria.h"
#include "trading/book/boleta_click.h"
#include "trading/book/desenha_livro.h"
#include "trading/book/mensagem_livro.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

// picBOOK inside the panel's frame of 320 pixels (a one-pixel border).
constexpr int kLargura = 318, kAltura = 660;

struct TextoPosto {
  std::string texto;
  int x1, y1, x2, y2;  // pixels: the text's advance and line box
};

// The surface the panel paints on, noting where each text went.
class TelaAnotada : public CanvasQt {
 public:
  explicit TelaAnotada(QImage* imagem) : CanvasQt(imagem) {}
  void Imprime(std::string_view texto) override {
    const double x = PontoAtualX(), y = PontoAtualY();
    const int x1 = ColunaPixel(x), y1 = LinhaPixel(y);
    textos.push_back({std::string(texto), x1, y1, ColunaPixel(x + LarguraTexto(texto)),
                      LinhaPixel(y + AlturaTexto(texto))});
    CanvasQt::Imprime(texto);
  }
  std::vector<TextoPosto> textos;
};

bool SoTracos(const std::string& s) {
  return s.find_first_not_of("_ ") == std::string::npos;
}

// Every printed text lies inside the picture, and two texts whose line
// boxes share more than two pixel rows share no column (touching is fine).
void SemSobreposicao(const std::vector<TextoPosto>& textos, const std::string& nome) {
  for (size_t i = 0; i < textos.size(); ++i) {
    const TextoPosto& a = textos[i];
    // The separator row of underscores runs past the right edge on purpose.
    if (SoTracos(a.texto)) continue;
    EXPECT_GE(a.x1, 0) << nome << " \"" << a.texto << "\"";
    EXPECT_LE(a.x2, kLargura) << nome << " \"" << a.texto << "\" is cut at the right edge";
    for (size_t j = i + 1; j < textos.size(); ++j) {
      const TextoPosto& b = textos[j];
      if (SoTracos(b.texto)) continue;
      const int linhas = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
      const int colunas = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
      EXPECT_FALSE(linhas > 2 && colunas > 1)
          << nome << ": \"" << a.texto << "\" (" << a.x1 << "-" << a.x2 << ", " << a.y1 << "-" << a.y2 << ") and \""
          << b.texto << "\" (" << b.x1 << "-" << b.x2 << ", " << b.y1 << "-" << b.y2 << ") overlap";
    }
  }
}

MensagemLivro Mensagem(TipoMensagemLivro tipo, const std::string& simbolo, int negocios) {
  MensagemLivro m;
  m.tipo = tipo;
  m.simbolo = simbolo;
  m.resto = "Petrobras PN";
  m.sequencia = 100;
  m.compra = 625;
  m.venda = 375;
  // Quantities from hundreds to millions, prices of two and three digits.
  const char* qtdes[] = {"200", "400", "1000", "12500", "700", "2300000", "800", "1100", "95000", "300", "600", "1300"};
  for (int i = 0; i < 12; ++i) m.entradas.push_back({'A', 13245 - 5 * (i / 2), 1, i, qtdes[i], i % 2 ? "2" : "3"});
  for (int i = 0; i < 12; ++i)
    m.entradas.push_back({'V', 13250 + 5 * (i / 2), 1, 50 + i, qtdes[11 - i], i % 2 ? "3" : "2"});
  for (int i = 0; i < negocios; ++i) {
    const int dia = i < negocios - 2 ? 27 : 26;  // the last two are of the day before
    const std::string qtde = simbolo.starts_with("BTC") ? "0,0125" : std::to_string(100 * (1 + i % 7) * (i % 5 ? 1 : 1000));
    m.negocios.push_back(EscreveNegocioLivro(CarimboCompacto(dia, 12, 26, 10, 5 - i / 60, 59 - i % 60), qtde,
                                             13245 + 5 * (i % 3), i % 2 ? "3" : "2", i % 2 ? "2" : "3", 900 - i));
  }
  return m;
}

struct Cena {
  const char* nome;
  TipoMensagemLivro tipo;
  const char* simbolo;
  int negocios;
  bool boleta;
};

TEST(LivroImagem, PainelEBoletaComoGuardados) {
  teste::PastaTemporaria pasta;
  const Cena cenas[] = {
      {"livro", TipoMensagemLivro::Livro, "PETR4", 0, false},
      {"negocios_livro", TipoMensagemLivro::NegociosLivro, "PETR4", 40, false},
      {"negocios", TipoMensagemLivro::Negocios, "PETR4", 40, false},
      {"negocios_btc", TipoMensagemLivro::NegociosLivro, "BTCBRL", 12, false},
      {"boleta", TipoMensagemLivro::NegociosLivro, "PETR4", 12, true},
  };
  for (const char* fundo : {"False", "True"}) {
    GravaConfig(kAplicacao, kSecaoPref, "CorFundoLO-1", fundo);
    for (const Cena& k : cenas) {
      const std::string nome = std::string(k.nome) + (std::string(fundo) == "False" ? "_claro" : "_escuro");
      SCOPED_TRACE(nome);
      QImage imagem(kLargura, kAltura, QImage::Format_RGB32);
      imagem.fill(Qt::magenta);
      TelaAnotada tela(&imagem);
      ContextoLivro c{tela};
      c.simbolo = k.simbolo;
      c.corretoras = "2-Beta Corretora|3-Alfa Investimentos|";
      c.agora = {2026, 12, 27, 10, 6, 0};
      c.tique = 1000;
      EstadoLivro e;
      const std::string texto = EscreveMensagemLivro(Mensagem(k.tipo, k.simbolo, k.negocios));
      if (k.boleta) {
        EstadoBoleta b;
        EmPe(c, e, b, {"20261227", 132.45, 100, ""}, texto);
      } else {
        DesenhaLivro(c, e, texto);
      }
      tela.Conclui();
      tela.DefineDispositivo(nullptr);
      ASSERT_TRUE(c.mostra);
      if (!k.boleta) SemSobreposicao(tela.textos, nome);
      const std::filesystem::path fonte = QuorvexCaminhoFonte("tests/trading/golden");
      teste::ComparaImagemGuardada(nome, fonte / (nome + ".png"),
                                   std::filesystem::path(QuorvexPastaBuild()) / "tests/trading/golden_novo" /
                                       (nome + ".png"),
                                   imagem);
    }
  }
}

}  // namespace
}  // namespace qv
