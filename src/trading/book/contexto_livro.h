#pragma once
// What one paint of the book painters reads of chart window 1 and its menus,
// and what the painters keep in the process between paints.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/relogio.h"
#include "trading/book/mensagem_livro.h"

namespace qv {

struct EstadoLivro {
  MemoriaLivro memoria;          // the sequence guard
  bool livroCruzado = false;     // the last paint found best buy >= best sell
  std::string tagQtde;           // picBOOK's tag: the last quantity colour
  std::string cacheBook, horaCacheBook;  // the trades text painted last and its key
  double qtdCompraTopoAnt = 0, qtdVendaTopoAnt = 0;  // the pressure marker's last quantities
};

struct ContextoLivro {
  Canvas& tela;
  std::string simbolo;          // txtTicker's tag
  int janela = 1;               // NumJanela
  bool resumo = true;           // mnuLOi(8)
  bool codigos = false;         // mnuLOi(9)
  bool nomeCompleto = false;    // mnuLOi(10)
  std::string corretoras;       // VScroll1's tag
  DataHora agora;
  uint64_t tique = 0;
  // The colour scheme, read from the settings once a paint (LivroClaro).
  std::optional<bool> claro;
  // What the paint leaves for the panel.
  bool mostra = false;          // show what was drawn
  bool marcaIBOV = false;       // check mnuIBOV
  double ultimo = 0;            // the last-price box's price (0: the box is empty)
  int seta = -1;                // the pressure marker after a complete paint: 0 none, 1 buying, 2 selling
};

}  // namespace qv
