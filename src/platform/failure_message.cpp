/*
 * Turns the exception in flight into one message line by rethrowing it and catching from the most
 * specific kind down to anything at all.
 */
#include "platform/failure_message.h"

#include <exception>
#include <filesystem>
#include <ios>
#include <new>

namespace vx {

std::string currentFailure() {
  try {
    // Rethrows the exception being handled; with none in flight this terminates the program.
    throw;
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::filesystem::filesystem_error& error) {
    return error.what();  // names the operation, the reason and the paths
  } catch (const std::ios_base::failure& error) {
    return std::string("reading or writing a file failed: ") + error.what();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace vx
