#pragma once
// The custom-study menus as data: the study files "<name>.esp" of the
// Arquivos/Layout folder grouped by category (settings section
// CategoriaEstPers, "Pessoais" when absent), up to seven category sub-menus
// (slots 3 to 9), the custom half of the feature-search index and the
// decoded definitions the custom-study runner reads (section ".ESP").
#include <string>
#include <vector>

namespace qv {

class Relogio;

struct CategoriaEstPers {
  std::string legenda;               // "Categoria: " + the category trimmed, without "."
  std::vector<std::string> estudos;  // study names in menu order
};

struct MenuEstPers {
  std::vector<CategoriaEstPers> categorias;  // element 0 is sub-menu 3; at most seven
  std::string indice;  // "name|menu Estudos > Estudos Personalizados > caption|id£"...
};

// Deletes the sections ".ESP" and "execEstPers" whole.
void ApagaCacheEstPers();

// Rebuilds from the files as they are now: empties the caches, then stores
// every listed study's definition (the file decoded from Base64) under
// ".ESP", those of an eighth and later category included, though these get
// no sub-menu and no index entry. Publishes the opening progress steps 43,
// 44 and 44.B under `chaveProgresso`.
MenuEstPers MontaMenuEstPersDados(const Relogio& relogio, const std::string& pastaLayout,
                                  const std::string& chaveProgresso);

// The folder the study files live in.
std::string PastaEstudosPers();

// The study caption of a menu item and the name it stands for.
std::string LegendaEstudoPers(const std::string& nome);

}  // namespace qv
