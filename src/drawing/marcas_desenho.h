#pragma once
// The check marks of the Draw menu (" Desenhar ") that are no tool state:
// the evolution summary, the Fibonacci extra levels, the printed Fibonacci
// level values and the right-only prolongation of infinite lines. The menu
// container is one per process and acts on chart window 1, so these are
// the program's: one, registered by LigaDrawing. (The armed tool and the
// line options are each window's FerramentaAtiva.)
namespace qv {

struct MarcasDesenho {
  bool mnuResumo = false;          // "&Resumo da evolução do ativo"
  bool percentuaisExtras = false;  // "Ativar percentuais &de 14,6% - 23,6% - 76,4% - 85,4%"
  bool mnuMVFibo = true;           // "Mostrar valores do &Fibonacci"
  bool mnuProlongDir = true;       // infinite lines prolonged to the right only
};

}  // namespace qv
