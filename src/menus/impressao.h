#pragma once
// Printing goes through Qt Print Support, which lives in a module of its own
// (modulo_impressao/) loaded with the first print: every chart process then
// starts with one library fewer to map and bind.
#include <string>

class QImage;
class QPageLayout;
class QPaintDevice;
class QWidget;

namespace qv {

enum class ResultadoImpressao { Feito, Cancelado, Falhou };

// Draws the picture on a page of the printer; false when it could not.
using DesenhoDaPagina = bool (*)(QPaintDevice& impressora, const QImage& imagem);

// What the module does, each through Qt Print Support.
struct FuncoesImpressao {
  // Whether the machine has any printer.
  bool (*ha_impressora)();
  // The page a high-resolution PDF printer gives in landscape: its
  // resolution (dots per inch) and layout.
  void (*pagina_pdf)(int* resolucao, QPageLayout* layout);
  // The print dialog ("Imprimir") over `pai` for a landscape,
  // high-resolution page of the document `titulo`; when the user accepts,
  // `desenha` draws the picture on the printer.
  ResultadoImpressao (*imprime)(QWidget* pai, const char* titulo, const QImage* imagem, DesenhoDaPagina desenha);
};

// The module's entry point: the one name the loader looks up.
using EntradaImpressao = const FuncoesImpressao* (*)();
inline constexpr const char* kEntradaImpressao = "quorvex_funcoes_impressao";

// The module's functions, loaded on the first call; null, with `falha`
// saying why in the user's words, when it cannot be loaded.
const FuncoesImpressao* Impressao(std::string& falha);

}  // namespace qv
