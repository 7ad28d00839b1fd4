#pragma once
// The book's entries turned into the panel's two row lists (buy and sell,
// in the order received), with the broker names, the largest quantity, the
// keys of the first row of each side and the book's signature, which the
// next paint compares with to mark what changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The label of broker code "1", a setting (Quorvex\Pref\NomeCorretoraUm).
std::string NomeCorretoraUm();

// The name shown for a broker code: the code itself while codes are shown;
// "ZQco.in" for "0"; NomeCorretoraUm for "1"; else the name the list
// (entries "code-name|") gives, the list's first entry included, or the code.
std::string NomeCorretora(std::string_view codigo, bool mostraCodigos, std::string_view corretoras);

struct OpcoesListasLivro {
  bool resumo = true;          // mnuLOi(8): entries are price levels
  bool mostraCodigos = false;  // mnuLOi(9)
  bool limite40 = false;       // a panel paint of a message that is not "BOOK"
  std::string corretoras;      // ListaCorretoras
};

struct ListasLivro {
  std::vector<std::string> compra, venda;  // LinhaLivro texts
  double maiorQtde = 0;
  std::string primoC, primoV;              // first-row keys
  std::string assinatura;                  // AssinaturaLivro
  int numLinhas = 0;                       // the longer list, at most 28
};
struct LeituraListasLivro {
  std::optional<ListasLivro> listas;
  size_t erro = 0;  // where in the entry list the first bad entry starts
};
LeituraListasLivro MontaListasLivro(std::string_view entradas, const OpcoesListasLivro& o);

// A row split into its five fields (price key, field 2, field 3, quantity,
// broker); no value for a row with fewer than four "-".
struct CamposLinhaLivro {
  std::string preco, campo2, campo3, quantidade, corretora;
};
std::optional<CamposLinhaLivro> CamposDaLinha(std::string_view linha);

}  // namespace qv
