/*
 * Loads the whole program into memory, collects its dynamic entries through the program headers,
 * then turns each needed-library entry into a name from the string table. The headers and entries
 * are copied out through Le, which checks bounds.
 */
#include "support/bibliotecas_pedidas.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace qv::teste {
namespace {

template <typename T>
bool Le(const std::string& bytes, size_t onde, T& valor) {
  // Testing `onde` first keeps the unsigned subtraction from wrapping.
  if (onde > bytes.size() || bytes.size() - onde < sizeof(T)) return false;
  // Copying avoids a misaligned read.
  std::memcpy(&valor, bytes.data() + onde, sizeof(T));
  return true;
}

// The file offset of the address `endereco` of a loaded segment.
bool Deslocamento(const std::vector<Elf64_Phdr>& segmentos, Elf64_Addr endereco, size_t& onde) {
  // With p_vaddr 0x1000 and p_offset 0x400, address 0x1234 becomes offset 0x634.
  for (const Elf64_Phdr& s : segmentos)
    if (s.p_type == PT_LOAD && endereco >= s.p_vaddr && endereco < s.p_vaddr + s.p_filesz) {
      onde = static_cast<size_t>(endereco - s.p_vaddr + s.p_offset);
      return true;
    }
  return false;
}

}  // namespace

std::vector<std::string> BibliotecasPedidas(const std::string& programa) {
  std::ifstream f(programa, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  Elf64_Ehdr cabecalho;
  // An unreadable file leaves `bytes` empty and ends here.
  if (!Le(bytes, 0, cabecalho) || std::memcmp(cabecalho.e_ident, ELFMAG, SELFMAG) != 0) return {};
  std::vector<Elf64_Phdr> segmentos(cabecalho.e_phnum);
  for (size_t i = 0; i < segmentos.size(); ++i)
    if (!Le(bytes, cabecalho.e_phoff + i * sizeof(Elf64_Phdr), segmentos[i])) return {};
  std::vector<Elf64_Dyn> dinamica;
  for (const Elf64_Phdr& s : segmentos)
    if (s.p_type == PT_DYNAMIC)
      for (size_t onde = s.p_offset; onde + sizeof(Elf64_Dyn) <= s.p_offset + s.p_filesz; onde += sizeof(Elf64_Dyn)) {
        Elf64_Dyn d;
        if (!Le(bytes, onde, d) || d.d_tag == DT_NULL) break;
        dinamica.push_back(d);
      }
  size_t nomes = 0;
  bool achou = false;
  // The string table is located in its own pass because its entry may follow the names that need
  // it.
  for (const Elf64_Dyn& d : dinamica)
    if (d.d_tag == DT_STRTAB) achou = Deslocamento(segmentos, d.d_un.d_ptr, nomes);
  if (!achou) return {};
  std::vector<std::string> pedidas;
  for (const Elf64_Dyn& d : dinamica)
    if (d.d_tag == DT_NEEDED && nomes + d.d_un.d_val < bytes.size()) pedidas.emplace_back(bytes.c_str() + nomes + d.d_un.d_val);
  return pedidas;
}

}  // namespace qv::teste
