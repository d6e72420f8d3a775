#pragma once

// Gives the alternative network layer the toast as its wait prompt, unless
// it has a prompt maker already. Every screen calls it when it is made.
void useToastForWaitPrompts();
